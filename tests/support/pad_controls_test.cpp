// The desktop's gamepads as the game's controls: the page's mapping, all
// pads as one holder, and the keys they make due over time.
#include <string>

#include <gtest/gtest.h>

#include <GL/glut.h>

#include "support/desktop/pad_controls.h"

namespace {

using support::Control;
using support::DueKeys;
using support::HeldControls;
using support::PadControls;
using support::PadReading;

constexpr int none = -1;

PadReading with(void (*set)(PadReading&)) {
    PadReading pad;
    set(pad);
    return pad;
}

TEST(PadControls, ThePagesMapping) {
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
        {"south button", with([](PadReading& p) { p.south = true; }), static_cast<int>(Control::fire)},
        {"right trigger", with([](PadReading& p) { p.rightTrigger = 0.8f; }), static_cast<int>(Control::fire)},
        {"right trigger touched", with([](PadReading& p) { p.rightTrigger = 0.3f; }), none},
    };
    for (const auto& c : cases) {
        const PadControls controls = support::padControls(c.pad);
        for (int control = 0; control < support::controlCount; ++control) {
            EXPECT_EQ(controls.held[control], control == c.control) << c.what << ", control " << control;
        }
    }
}

std::string keysOf(const DueKeys& due) {
    std::string keys;
    for (int k = 0; k < due.count; ++k) {
        const support::GlutKey key = due.keys[k];
        if (key.kind == support::KeyKind::character) {
            keys += static_cast<char>(key.code);
        } else {
            keys += key.code == GLUT_KEY_LEFT ? '<' : key.code == GLUT_KEY_RIGHT ? '>' : '?';
        }
    }
    return keys;
}

PadControls holding(std::initializer_list<Control> held) {
    PadControls controls;
    for (Control c : held) {
        controls.held[static_cast<int>(c)] = true;
    }
    return controls;
}

// Readings once a frame: what the pads hold then, and the keys that come of it.
struct Frame {
    double ms;
    PadControls wanted;
    const char* keys;
};

void play(const char* what, std::initializer_list<Frame> frames) {
    HeldControls controls;
    PadControls pads;
    for (const Frame& frame : frames) {
        EXPECT_EQ(keysOf(support::padKeysDue(controls, pads, frame.wanted, frame.ms)), frame.keys)
            << what << ", at " << frame.ms << " ms";
    }
}

TEST(PadControls, APressActsOnceAndAHoldRepeats) {
    play("tap", {{0, holding({Control::moveRight}), "d"}, {16, holding({Control::moveRight}), ""}, {33, {}, ""},
                 {1000, {}, ""}});
    play("hold", {{0, holding({Control::fire}), " "}, {650, holding({Control::fire}), ""},
                  {666, holding({Control::fire}), " "}, {700, holding({Control::fire}), " "},
                  {790, holding({Control::fire}), "  "}, {800, {}, ""}, {2000, {}, ""}});
    play("two at once, in the controls' order",
         {{0, holding({Control::fire, Control::moveLeft}), "a "}, {660, holding({Control::fire, Control::moveLeft}), "a "},
          {700, holding({Control::fire}), " "}});
    play("a second press after letting go", {{0, holding({Control::barrelLeft}), "<"}, {100, {}, ""},
                                             {200, holding({Control::barrelRight}), ">"}, {300, {}, ""},
                                             {400, holding({Control::barrelLeft}), "<"}, {1059, holding({Control::barrelLeft}), ""},
                                             {1060, holding({Control::barrelLeft}), "<"}});
}

TEST(PadControls, AnyPadHolds) {
    PadControls all;
    support::addPad(all, holding({Control::moveLeft}));
    support::addPad(all, holding({Control::fire}));
    support::addPad(all, PadControls{});
    for (int c = 0; c < support::controlCount; ++c) {
        EXPECT_EQ(all.held[c], c == static_cast<int>(Control::moveLeft) || c == static_cast<int>(Control::fire)) << c;
    }
}

}  // namespace
