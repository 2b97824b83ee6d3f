#include <gtest/gtest.h>

#include "support/view/view.h"

namespace {

using support::MouseButton;
using support::MouseView;
using support::movePointer;
using support::pressButton;
using support::releaseButton;
using support::startAngleViewX;
using support::startAngleViewY;

// A left drag from (x, y) by (dx, dy), pressed at `time`.
void drag(MouseView& view, int x, int y, int dx, int dy, long long time) {
    pressButton(view, MouseButton::left, x, y, time);
    movePointer(view, x + dx, y + dy);
    releaseButton(view, MouseButton::left);
}

void click(MouseView& view, MouseButton button, int x, int y, long long time) {
    pressButton(view, button, x, y, time);
    releaseButton(view, button);
}

bool atStart(const MouseView& view) { return view.angleX == startAngleViewX && view.angleY == startAngleViewY; }

TEST(MouseView, LeftDragTurnsTheViewWithinItsLimits) {
    MouseView view;
    // 10 pixels across add 3 degrees to angleY, and 20 up take 6 from angleX.
    drag(view, 100, 100, 10, -20, 0);
    EXPECT_FLOAT_EQ(view.angleY, startAngleViewY + 3.0f);
    EXPECT_FLOAT_EQ(view.angleX, startAngleViewX - 6.0f);
    drag(view, 100, 100, 1000, 1000, 5000);
    EXPECT_FLOAT_EQ(view.angleY, 45.0f);
    EXPECT_FLOAT_EQ(view.angleX, 30.0f);
    drag(view, 100, 100, -1000, -1000, 10000);
    EXPECT_FLOAT_EQ(view.angleY, -45.0f);
    EXPECT_FLOAT_EQ(view.angleX, -60.0f);
    // Without a button held, the pointer turns nothing.
    movePointer(view, 500, 500);
    EXPECT_FLOAT_EQ(view.angleY, -45.0f);
}

TEST(MouseView, RightClickPutsTheViewBackEvenMidDrag) {
    MouseView view;
    drag(view, 100, 100, 50, 50, 0);
    ASSERT_FALSE(atStart(view));
    click(view, MouseButton::right, 300, 300, 100);
    EXPECT_TRUE(atStart(view));

    pressButton(view, MouseButton::left, 0, 0, 1000);
    movePointer(view, 40, 0);
    // The reset comes with the press itself: it is checked before any release, while the left
    // button is still down.
    pressButton(view, MouseButton::right, 40, 0, 1100);
    EXPECT_TRUE(atStart(view));
    // The left drag goes on from where the pointer is, not from its press.
    movePointer(view, 50, 0);
    // 10 pixels from x = 40 make 3 degrees; counted from the press at 0 they would be 50 pixels
    // and 15 degrees.
    EXPECT_FLOAT_EQ(view.angleY, startAngleViewY + 3.0f);
}

TEST(MouseView, OtherButtonsLeaveTheViewAlone) {
    MouseView view;
    drag(view, 100, 100, 20, 0, 0);
    const float turned = view.angleY;
    click(view, MouseButton::other, 100, 100, 1000);
    // With the left button, this pair in one place and 50 apart would be a double click.
    click(view, MouseButton::other, 100, 100, 1050);
    EXPECT_FLOAT_EQ(view.angleY, turned);
}

// The second click's offset and delay from the first. Both limits are inclusive, and the distance
// is held on each axis by itself: (4, -4) passes though it is over 5 pixels away in a straight
// line, while (5, 0) fails.
struct SecondClick {
    const char* what;
    int dx, dy;
    long long after;
    bool resets;
};

TEST(MouseView, OnlyAQuickLeftDoubleClickInOnePlaceResets) {
    const SecondClick cases[] = {
        {"at once", 0, 0, 0, true},
        {"quick", 0, 0, 250, true},
        {"at the time limit", 0, 0, 400, true},
        {"too slow", 0, 0, 401, false},
        {"a few pixels off", 4, -4, 100, true},
        {"too far off", 5, 0, 100, false},
        {"clock went back", 0, 0, -10, false},
    };
    for (const SecondClick& c : cases) {
        MouseView view;
        // The view must be off its start before the clicks, or a reset would not show.
        drag(view, 100, 100, 30, 30, 0);
        ASSERT_FALSE(atStart(view));
        const MouseView turned = view;
        click(view, MouseButton::left, 200, 200, 10000);
        click(view, MouseButton::left, 200 + c.dx, 200 + c.dy, 10000 + c.after);
        EXPECT_EQ(atStart(view), c.resets) << c.what;
        if (!c.resets) {
            EXPECT_FLOAT_EQ(view.angleX, turned.angleX) << c.what;
            EXPECT_FLOAT_EQ(view.angleY, turned.angleY) << c.what;
        }
    }
}

TEST(MouseView, ADragIsNoClickAndAResetPairsWithNothing) {
    MouseView view;
    // Out to the limit and back to where it was pressed: the view turned.
    pressButton(view, MouseButton::left, 100, 100, 0);
    movePointer(view, 300, 100);
    movePointer(view, 100, 100);
    releaseButton(view, MouseButton::left);
    ASSERT_FLOAT_EQ(view.angleY, -15.0f);
    // Near enough in time and place to pair with the drag's press, if a press that moved counted
    // as a click.
    click(view, MouseButton::left, 100, 100, 100);
    EXPECT_FLOAT_EQ(view.angleY, -15.0f);

    // A third quick click is no second double click.
    MouseView triple;
    click(triple, MouseButton::left, 100, 100, 0);
    // This press completes the double click and resets; the 4 pixels after it turn the view by 1.2
    // degrees, so that another reset would show.
    pressButton(triple, MouseButton::left, 100, 100, 100);
    movePointer(triple, 104, 100);
    releaseButton(triple, MouseButton::left);
    ASSERT_FLOAT_EQ(triple.angleY, startAngleViewY + 1.2f);
    click(triple, MouseButton::left, 104, 100, 200);
    EXPECT_FLOAT_EQ(triple.angleY, startAngleViewY + 1.2f);
}

}  // namespace
