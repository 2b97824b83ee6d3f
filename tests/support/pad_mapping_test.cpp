// A gamepad's parts as the game's controls, as the desktop and the page
// both read them: which part holds what, and sticks and triggers that hold
// past half way and let go only well under it.
#include <string>

#include <gtest/gtest.h>

#include "support/controls/controls.h"

namespace {

using support::Control;
using support::PadControls;
using support::PadReading;
using support::PadTilt;

// No control has the number -1, so in a row with this value `control == c.control` is false
// throughout and the whole pad must come out free.
constexpr int none = -1;

// Takes a plain function pointer, so the lambdas passed in must capture nothing. Each starts from
// a default PadReading, which the "nothing" row expects to hold no control.
PadReading with(void (*set)(PadReading&)) {
    PadReading pad;
    set(pad);
    return pad;
}

// Each row moves one part of an untouched pad and checks the full list of controls, so a part that
// held a second control as well would fail. The rows also fix the upper level from a fresh start:
// 0.6 on the left stick holds, while -0.5, exactly half way, does not.
TEST(PadMapping, EachPartHoldsItsControl) {
    const struct {
        const char* what;
        PadReading pad;
        int control;
    } cases[] = {
        {"nothing", PadReading{}, none},
        {"d-pad left", with([](PadReading& p) { p.dpadLeft = true; }), static_cast<int>(Control::moveLeft)},
        {"d-pad right", with([](PadReading& p) { p.dpadRight = true; }), static_cast<int>(Control::moveRight)},
        {"left stick left", with([](PadReading& p) { p.leftX = -1.0f; }), static_cast<int>(Control::moveLeft)},
        {"left stick right", with([](PadReading& p) { p.leftX = 0.6f; }), static_cast<int>(Control::moveRight)},
        {"left stick under half way", with([](PadReading& p) { p.leftX = -0.5f; }), none},
        {"left shoulder", with([](PadReading& p) { p.leftShoulder = true; }), static_cast<int>(Control::barrelLeft)},
        {"right shoulder", with([](PadReading& p) { p.rightShoulder = true; }), static_cast<int>(Control::barrelRight)},
        {"right stick left", with([](PadReading& p) { p.rightX = -0.9f; }), static_cast<int>(Control::barrelLeft)},
        {"right stick right", with([](PadReading& p) { p.rightX = 1.0f; }), static_cast<int>(Control::barrelRight)},
        {"right stick resting off centre", with([](PadReading& p) { p.rightX = 0.2f; }), none},
        {"right stick between the levels", with([](PadReading& p) { p.rightX = 0.4f; }), none},
        {"south button", with([](PadReading& p) { p.south = true; }), static_cast<int>(Control::fire)},
        {"right trigger", with([](PadReading& p) { p.rightTrigger = 0.8f; }), static_cast<int>(Control::fire)},
        {"right trigger touched", with([](PadReading& p) { p.rightTrigger = 0.3f; }), none},
    };
    for (const auto& c : cases) {
        // padControls remembers in the tilt what a stick or trigger was holding. Sharing one
        // between rows could leave the trigger at 0.3 still held from the row before, where it
        // stood at 0.8.
        PadTilt tilt;
        const PadControls controls = support::padControls(c.pad, tilt);
        for (int control = 0; control < support::controlCount; ++control) {
            EXPECT_EQ(controls.held[control], control == c.control) << c.what << ", control " << control;
        }
    }
}

// Readings of one pad in turn, `set` putting the value of the reading
// numbered so into its part, and what holds after each: '#' the control,
// '.' nothing.
struct Readings {
    const char* what;
    void (*set)(PadReading&, float, int);
    Control control;
    // An initializer_list only points at its numbers. They live as long as the `cases` array that
    // the braces initialise, so a Readings must not be built from a list that ends sooner.
    std::initializer_list<float> values;
    // One character for each entry of `values`, in the same order. The strings are compared whole,
    // so a row of unequal lengths fails.
    const char* held;
};

void leftX(PadReading& p, float v, int) { p.leftX = v; }
void rightX(PadReading& p, float v, int) { p.rightX = v; }
void trigger(PadReading& p, float v, int) { p.rightTrigger = v; }
// The d-pad held at the first reading only, the stick at `v` throughout.
void dpadOnce(PadReading& p, float v, int reading) {
    // At reading 0 the button holds moveRight while the stick stands at 0.4, between the two
    // levels. At reading 1 the button is up, and the same 0.4 must then hold nothing: the tilt
    // records what the stick itself took, not what the control was doing.
    p.dpadRight = reading == 0;
    p.leftX = v;
}

// A tilt takes its control above 0.5 and keeps it down to 0.3. In the row 0.6, 0.31, 0.3, 0.29,
// 0.4, 0.45 the first three hold, 0.29 lets go, and the last two are too low to take it again,
// which gives "###...". Without the gap between the levels, a stick trembling between 0.49 and
// 0.51 would press and release over and over.
TEST(PadMapping, ATiltHoldsPastHalfWayAndLetsGoWellUnderIt) {
    const Readings cases[] = {
        {"a stick's noise around half way", leftX, Control::moveRight, {0.49f, 0.51f, 0.49f, 0.51f, 0.488f, 0.512f}, ".#####"},
        {"the same to the left", leftX, Control::moveLeft, {-0.512f, -0.488f, -0.512f, -0.488f}, "####"},
        {"the right stick's", rightX, Control::barrelRight, {0.51f, 0.45f, 0.55f, 0.4f}, "####"},
        {"the right stick's to the left", rightX, Control::barrelLeft, {-0.51f, -0.45f, -0.55f, -0.4f}, "####"},
        {"a trigger's", trigger, Control::fire, {0.52f, 0.48f, 0.52f, 0.48f}, "####"},
        {"let go down to the lower level", leftX, Control::moveRight, {0.6f, 0.31f, 0.3f, 0.29f, 0.4f, 0.45f}, "###..."},
        {"taken again only past half way", trigger, Control::fire, {0.9f, 0.1f, 0.45f, 0.5f, 0.51f}, "#...#"},
        {"a stick swung back past the middle lets go", leftX, Control::moveRight, {0.9f, -0.2f, 0.4f}, "#.."},
        {"a button's hold lends the stick nothing", dpadOnce, Control::moveRight, {0.4f, 0.4f, 0.45f}, "#.."},
    };
    for (const Readings& c : cases) {
        // One tilt lasts for the row, while the PadReading below is new for each value, so
        // whatever carries over from one reading to the next has come through the tilt.
        PadTilt tilt;
        std::string held;
        int reading = 0;
        for (float value : c.values) {
            PadReading pad;
            // The number is passed before it is raised, so the first reading is 0, as dpadOnce
            // needs.
            c.set(pad, value, reading++);
            const PadControls controls = support::padControls(pad, tilt);
            held += controls.held[static_cast<int>(c.control)] ? '#' : '.';
            // The string above follows one control; this loop watches the rest, so a stick swung
            // from 0.9 to -0.2 may not start holding the opposite direction either.
            for (int other = 0; other < support::controlCount; ++other) {
                if (other != static_cast<int>(c.control) && controls.held[other]) {
                    ADD_FAILURE() << c.what << ": control " << other << " held at " << value;
                }
            }
        }
        EXPECT_EQ(held, c.held) << c.what;
    }
}

// 0.4 lies between the levels, so the reading alone cannot decide: it holds for a pad that was
// pushed and not for one that never was. The two answers differ by the tilt passed in and nothing
// else.
TEST(PadMapping, EachPadKeepsItsOwnTilt) {
    PadTilt first;
    PadTilt second;
    PadReading pushed;
    pushed.leftX = 0.8f;
    PadReading between;
    between.leftX = 0.4f;
    // The controls returned are not needed here; the call is made for what it leaves in `first`.
    support::padControls(pushed, first);
    const int right = static_cast<int>(Control::moveRight);
    EXPECT_TRUE(support::padControls(between, first).held[right]) << "the pad pushed past half way";
    EXPECT_FALSE(support::padControls(between, second).held[right]) << "a pad never pushed";
}

// addPad gathers pads into one set of controls, and a control is held if at least one pad added
// holds it.
TEST(PadMapping, AnyPadHolds) {
    PadControls one;
    one.held[static_cast<int>(Control::moveLeft)] = true;
    PadControls two;
    two.held[static_cast<int>(Control::fire)] = true;
    PadControls all;
    support::addPad(all, one);
    support::addPad(all, two);
    // An idle pad added last must not clear what the earlier two hold.
    support::addPad(all, PadControls{});
    for (int c = 0; c < support::controlCount; ++c) {
        EXPECT_EQ(all.held[c], c == static_cast<int>(Control::moveLeft) || c == static_cast<int>(Control::fire)) << c;
    }
}

}  // namespace
