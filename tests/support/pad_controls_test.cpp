// The desktop's gamepads as one holder of the game's controls, and the keys
// they make due over time.
#include <string>

#include <gtest/gtest.h>

#include <GL/glut.h>

#include "support/native/native.h"

namespace {

using support::Control;
using support::DueKeys;
using support::HeldControls;
using support::PadControls;

// Spells the due keys as one string, in order: characters as themselves, so fire shows as a space,
// and the arrows as < and >. Only the first count entries are read.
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
    // A time on one running clock, not the gap since the frame before.
    double ms;
    PadControls wanted;
    const char* keys;
};

// Both states live through the whole sequence, since a control already held in the reading before
// must not press again. Each call starts afresh with nothing held.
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
    // Repeats fall due at 660, 700, 740 and 780 ms. The reading at 666 collects the first, the one
    // at 700 the second, and the one at 790 two at once, hence two spaces.
    play("hold", {{0, holding({Control::fire}), " "}, {650, holding({Control::fire}), ""},
                  {666, holding({Control::fire}), " "}, {700, holding({Control::fire}), " "},
                  {790, holding({Control::fire}), "  "}, {800, {}, ""}, {2000, {}, ""}});
    // Fire is listed first here, yet 'a' comes out first. At 700 ms the left move is let go just
    // as its repeat falls due, and only fire's arrives.
    play("two at once, in the controls' order",
         {{0, holding({Control::fire, Control::moveLeft}), "a "}, {660, holding({Control::fire, Control::moveLeft}), "a "},
          {700, holding({Control::fire}), " "}});
    // The wait counts from the latest press: pressed again at 400, the control first repeats at
    // 1060 and not at 1059.
    play("a second press after letting go", {{0, holding({Control::barrelLeft}), "<"}, {100, {}, ""},
                                             {200, holding({Control::barrelRight}), ">"}, {300, {}, ""},
                                             {400, holding({Control::barrelLeft}), "<"}, {1059, holding({Control::barrelLeft}), ""},
                                             {1060, holding({Control::barrelLeft}), "<"}});
}

}  // namespace
