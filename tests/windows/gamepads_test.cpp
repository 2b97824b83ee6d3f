// An XInput pad's state in the shared mapping's terms: buttons by their
// bits, sticks to -1..1 both ways, the trigger to 0..1.
#include <gtest/gtest.h>

#include "support/windows/gamepads.h"

namespace {

using support::PadReading;

// Feeds hand-made XINPUT_GAMEPAD values to padReading, so no real pad is needed. One test checks
// the reading field by field; the other passes it on to padControls and checks which game controls
// are held. An all-zero pad must read as nothing pressed and the tested axes at rest.
TEST(XInputPads, ButtonsSticksAndTrigger) {
    XINPUT_GAMEPAD pad{};
    PadReading r = support::padReading(pad);
    EXPECT_FALSE(r.dpadLeft || r.dpadRight || r.leftShoulder || r.rightShoulder || r.south);
    EXPECT_EQ(r.leftX, 0.0f);
    EXPECT_EQ(r.rightTrigger, 0.0f);

    const struct {
        WORD button;
        // A pointer to member lets each row name the field its button should set, so one loop can
        // check them all.
        bool PadReading::*part;
    } buttons[] = {
        {XINPUT_GAMEPAD_DPAD_LEFT, &PadReading::dpadLeft},
        {XINPUT_GAMEPAD_DPAD_RIGHT, &PadReading::dpadRight},
        {XINPUT_GAMEPAD_LEFT_SHOULDER, &PadReading::leftShoulder},
        {XINPUT_GAMEPAD_RIGHT_SHOULDER, &PadReading::rightShoulder},
        {XINPUT_GAMEPAD_A, &PadReading::south},
    };
    for (const auto& b : buttons) {
        pad = XINPUT_GAMEPAD{};
        pad.wButtons = b.button;
        r = support::padReading(pad);
        // Counting the held fields catches a button that also sets another one, which checking its
        // own field alone would miss.
        int held = 0;
        for (const auto& other : buttons) {
            held += r.*other.part ? 1 : 0;
        }
        EXPECT_TRUE(r.*b.part) << b.button;
        EXPECT_EQ(held, 1) << b.button << " holds only its own part";
    }
    pad = XINPUT_GAMEPAD{};
    // Three bits at once, none belonging to the five fields, must leave all five false.
    pad.wButtons = XINPUT_GAMEPAD_B | XINPUT_GAMEPAD_DPAD_UP | XINPUT_GAMEPAD_START;
    r = support::padReading(pad);
    EXPECT_FALSE(r.dpadLeft || r.dpadRight || r.leftShoulder || r.rightShoulder || r.south) << "unmapped buttons";

    const struct {
        SHORT leftX, rightX;
        BYTE trigger;
        float wantLeft, wantRight, wantTrigger;
    } axes[] = {
        {-32768, 32767, 255, -1.0f, 1.0f, 1.0f},
        {16384, -16384, 128, 0.5f, -0.5f, 128.0f / 255.0f},
        {0, 0, 0, 0.0f, 0.0f, 0.0f},
    };
    for (const auto& a : axes) {
        pad = XINPUT_GAMEPAD{};
        pad.sThumbLX = a.leftX;
        pad.sThumbRX = a.rightX;
        pad.bRightTrigger = a.trigger;
        r = support::padReading(pad);
        // A SHORT reaches one step further down than up, so 16384 gives 0.5 over 32768 but about
        // 0.500015 over 32767; the tolerance accepts either divisor.
        EXPECT_NEAR(r.leftX, a.wantLeft, 1e-4f);
        EXPECT_NEAR(r.rightX, a.wantRight, 1e-4f);
        EXPECT_NEAR(r.rightTrigger, a.wantTrigger, 1e-4f);
    }
}

// Through the shared mapping: the stick past half way moves, the trigger
// past half way fires.
TEST(XInputPads, ThroughTheSharedMapping) {
    XINPUT_GAMEPAD pad{};
    // About -0.61 of the stick's range, and 200 of 255 is about 0.78 of the trigger's, so both are
    // clearly past half.
    pad.sThumbLX = -20000;
    pad.bRightTrigger = 200;
    support::PadTilt tilt;
    const support::PadControls controls = support::padControls(support::padReading(pad), tilt);
    EXPECT_TRUE(controls.held[static_cast<int>(support::Control::moveLeft)]);
    EXPECT_TRUE(controls.held[static_cast<int>(support::Control::fire)]);
    EXPECT_FALSE(controls.held[static_cast<int>(support::Control::moveRight)]);
}

}  // namespace
