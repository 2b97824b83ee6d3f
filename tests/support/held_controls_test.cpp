// The repeat of held controls, the page's and the desktop gamepads': a press
// acts at once, a held control repeats as a held key does, and it is held
// while any of its holders holds it.
#include <gtest/gtest.h>

#include <GL/glut.h>

#include "support/controls/controls.h"

namespace {

using support::Control;
using support::GlutKey;
using support::HeldControls;
using support::KeyKind;

TEST(HeldControls, EachControlIsTheKeyThatDoesTheSame) {
    const struct {
        Control control;
        KeyKind kind;
        int code;
    } cases[] = {
        {Control::moveLeft, KeyKind::character, 'a'},       {Control::moveRight, KeyKind::character, 'd'},
        {Control::barrelLeft, KeyKind::special, GLUT_KEY_LEFT}, {Control::barrelRight, KeyKind::special, GLUT_KEY_RIGHT},
        {Control::fire, KeyKind::character, ' '},
    };
    for (const auto& c : cases) {
        const GlutKey key = support::keyFor(c.control);
        EXPECT_EQ(key.kind, c.kind) << static_cast<int>(c.control);
        EXPECT_EQ(key.code, c.code) << static_cast<int>(c.control);
    }
}

// Checked every millisecond: no repeat before its time, and each one at the
// first check at or after it, 660 ms after the press and then every 40 ms.
TEST(HeldControls, RepeatsAtAHeldKeysPaceNeverEarly) {
    HeldControls held;
    const double pressedAt = 1000.0;
    ASSERT_TRUE(support::holdControl(held, Control::fire, pressedAt));
    int repeats = 0;
    for (double now = pressedAt; now <= pressedAt + 2000.0; now += 1.0) {
        repeats += support::repeatsDue(held, Control::fire, now);
        const double heldFor = now - pressedAt;
        const int due = heldFor < 660.0 ? 0 : 1 + static_cast<int>((heldFor - 660.0) / 40.0);
        ASSERT_EQ(repeats, due) << "after " << heldFor << " ms";
    }
}

// A slow reader (a busy machine, frames of 150 ms) gets the repeats late,
// a few at a time, but never early, and they keep coming.
TEST(HeldControls, SlowReadsGetTheRepeatsLate) {
    HeldControls held;
    support::holdControl(held, Control::moveRight, 0.0);
    int repeats = 0;
    for (double now = 0.0; now <= 1500.0; now += 150.0) {
        const int due = support::repeatsDue(held, Control::moveRight, now);
        EXPECT_LE(due, support::maxRepeatsAtOnce) << now;
        EXPECT_EQ(due > 0, now >= 660.0) << now;
        repeats += due;
        EXPECT_LE(repeats, now < 660.0 ? 0 : 1 + static_cast<int>((now - 660.0) / 40.0)) << now;
    }
}

TEST(HeldControls, AfterAStallThePaceIsTakenUpAgainNotMadeUp) {
    HeldControls held;
    support::holdControl(held, Control::barrelLeft, 0.0);
    EXPECT_EQ(support::repeatsDue(held, Control::barrelLeft, 700.0), 2);
    EXPECT_EQ(support::repeatsDue(held, Control::barrelLeft, 10000.0), support::maxRepeatsAtOnce);
    EXPECT_EQ(support::repeatsDue(held, Control::barrelLeft, 10039.0), 0);
    EXPECT_EQ(support::repeatsDue(held, Control::barrelLeft, 10040.0), 1);
}

TEST(HeldControls, HeldWhileAnyHolderHoldsIt) {
    HeldControls held;
    EXPECT_TRUE(support::holdControl(held, Control::moveLeft, 0.0));
    // A second finger or pad on a held control presses nothing new.
    EXPECT_FALSE(support::holdControl(held, Control::moveLeft, 100.0));
    support::releaseControl(held, Control::moveLeft);
    EXPECT_EQ(support::repeatsDue(held, Control::moveLeft, 660.0), 1);
    support::releaseControl(held, Control::moveLeft);
    EXPECT_EQ(support::repeatsDue(held, Control::moveLeft, 5000.0), 0);
    // Letting go more often than held changes nothing; the next press acts
    // and waits its 660 ms again.
    support::releaseControl(held, Control::moveLeft);
    EXPECT_TRUE(support::holdControl(held, Control::moveLeft, 6000.0));
    EXPECT_EQ(support::repeatsDue(held, Control::moveLeft, 6659.0), 0);
    EXPECT_EQ(support::repeatsDue(held, Control::moveLeft, 6660.0), 1);
    // Other controls are their own.
    EXPECT_EQ(support::repeatsDue(held, Control::moveRight, 6660.0), 0);
}

TEST(HeldControls, ReleaseAllLetsGoOfEveryHolder) {
    HeldControls held;
    for (int c = 0; c < support::controlCount; ++c) {
        support::holdControl(held, static_cast<Control>(c), 0.0);
        support::holdControl(held, static_cast<Control>(c), 0.0);
    }
    support::releaseAll(held);
    for (int c = 0; c < support::controlCount; ++c) {
        EXPECT_EQ(support::repeatsDue(held, static_cast<Control>(c), 2000.0), 0) << c;
        EXPECT_TRUE(support::holdControl(held, static_cast<Control>(c), 3000.0)) << c;
    }
}

}  // namespace
