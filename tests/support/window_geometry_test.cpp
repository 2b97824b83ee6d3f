#include <algorithm>

#include <gtest/gtest.h>

#include "support/view/view.h"

namespace {

using support::FrameExtents;
using support::WindowPlace;
using support::fitWindow;

// One request and what it should become. A side of 1 or less replaces both sides with the default
// 1280 by 640, each side is held to the screen, and the place then gives way until the window
// fits. So (10, 10, 1, 500) on 1280 by 1024 ends at x = 0, as the full width leaves no room, while
// y stays 10.
struct Case {
    const char* what;
    int screenWidth, screenHeight;
    WindowPlace asked, expected;
};

// Requests as GLUT reports them: (-1, -1) is no position, 300 by 300 no size.
const Case cases[] = {
    {"nothing asked", 1280, 1024, {-1, -1, 300, 300}, {0, 0, 1280, 640}},
    {"size and place asked, both fit", 1280, 1024, {100, 200, 640, 320}, {100, 200, 640, 320}},
    {"tiny size kept", 1280, 1024, {-1, -1, 2, 3}, {0, 0, 2, 3}},
    {"a side of 1 means none", 1280, 1024, {10, 10, 1, 500}, {0, 10, 1280, 640}},
    {"a side of 0 means none", 1280, 1024, {10, 10, 800, 0}, {0, 10, 1280, 640}},
    {"a negative side means none", 1280, 1024, {-1, -1, -5, 400}, {0, 0, 1280, 640}},
    {"oversize held to the screen", 1280, 1024, {-1, -1, 100000, 100000}, {0, 0, 1280, 1024}},
    {"one side too wide", 1280, 1024, {0, 300, 70000, 500}, {0, 300, 1280, 500}},
    {"oversize at a place moves to the corner", 1280, 1024, {50, 60, 100000, 100000}, {0, 0, 1280, 1024}},
    {"place kept on the side that fits", 1280, 1024, {50, 60, 2000, 400}, {0, 60, 1280, 400}},
    {"pushed off the right and bottom edges", 1280, 1024, {1000, 900, 640, 320}, {640, 704, 640, 320}},
    {"far off screen", 1280, 1024, {5000, -5000, 640, 320}, {640, 0, 640, 320}},
    {"negative place pulled back", 1280, 1024, {-98720, 30, 800, 400}, {0, 30, 800, 400}},
    {"default held to a small screen", 800, 600, {-1, -1, 300, 300}, {0, 0, 800, 600}},
    {"default on a narrow screen keeps its height", 1024, 768, {-1, -1, 0, 0}, {0, 0, 1024, 640}},
    {"unknown screen: the protocol's bound", 0, -1, {-1, -1, 100000, 40000}, {0, 0, 32767, 32767}},
    {"screen larger than the protocol addresses", 100000, 50000, {40000, 40000, 100, 100}, {32667, 32667, 100, 100}},
    {"extreme ints", 1280, 1024, {2147483647, -2147483647 - 1, 2147483647, 2147483647}, {0, 0, 1280, 1024}},
};

TEST(WindowGeometry, FitsEveryRequestToTheScreen) {
    for (const Case& c : cases) {
        const WindowPlace got = fitWindow(c.screenWidth, c.screenHeight, c.asked);
        EXPECT_EQ(got.x, c.expected.x) << c.what;
        EXPECT_EQ(got.y, c.expected.y) << c.what;
        EXPECT_EQ(got.width, c.expected.width) << c.what;
        EXPECT_EQ(got.height, c.expected.height) << c.what;
    }
}

// Whatever is asked, the window lies on the screen within 16-bit coordinates.
TEST(WindowGeometry, NeverLeavesTheScreenOrTheProtocolRange) {
    // The values lie around the edges that matter: the ends of int, the 16-bit range, the 300 that
    // stands for no size and the 1280 of a screen. The least int is written as a subtraction
    // because 2147483648 does not fit an int.
    const int values[] = {-2147483647 - 1, -70000, -32769, -1, 0, 1, 2, 299, 300, 301, 1279, 1280, 32767, 65536, 2147483647};
    const int screens[][2] = {{1280, 1024}, {640, 480}, {1, 1}, {0, 0}, {65535, 65535}};
    for (const auto& screen : screens) {
        // An unknown side, 0 or less, leaves just the protocol's bound of 32767; a side of 65535
        // is cut to the same bound.
        const int right = screen[0] > 0 ? std::min(screen[0], 32767) : 32767;
        const int bottom = screen[1] > 0 ? std::min(screen[1], 32767) : 32767;
        for (int x : values) {
            for (int y : values) {
                for (int size : values) {
                    // Halving gives unequal sides and more bad ones: a size of 1 asks for a height
                    // of 0, and the result must still be at least 1 by 1.
                    const WindowPlace got = fitWindow(screen[0], screen[1], {x, y, size, size / 2});
                    // Names the request when an assertion fails, which would otherwise be one
                    // unknown among 16875.
                    SCOPED_TRACE(::testing::Message() << x << "," << y << " " << size << " on " << screen[0]);
                    ASSERT_GE(got.width, 1);
                    ASSERT_GE(got.height, 1);
                    ASSERT_GE(got.x, 0);
                    ASSERT_GE(got.y, 0);
                    ASSERT_LE(got.x + got.width, right);
                    ASSERT_LE(got.y + got.height, bottom);
                }
            }
        }
    }
}

// The place is the outer corner of the frame, while the size is that of the window inside it. With
// the openbox frame, 1000 by 500 pushed back in 1280 by 1024 lands at x = 1280 - 1 - 1 - 1000 =
// 278 and y = 1024 - 20 - 1 - 500 = 503.
struct FramedCase {
    const char* what;
    WindowPlace area;
    FrameExtents frame;
    WindowPlace asked, expected;
    // Scales the default size; rows that leave it out are at 1.
    double density = 1.0;
};

// A frame as openbox draws one: 1 px borders, a 20 px title bar above.
constexpr FrameExtents openboxFrame{1, 1, 20, 1};

// In the last row, density 2 would make the default 2560 by 1280, but the frame leaves 2558
// across. Both sides then grow by 2558 / 1280, so the height is 1279 although 1419 would fit. At
// density 1 the sides are held singly, as the 1278 by 640 below a top panel shows.
const FramedCase framedCases[] = {
    {"no frame, whole screen: as before", {0, 0, 1280, 1024}, {}, {1000, 900, 640, 320}, {640, 704, 640, 320}},
    {"oversize: window and frame fill the screen", {0, 0, 1280, 1024}, openboxFrame, {-1, -1, 5000, 3000},
     {0, 0, 1278, 1003}},
    {"pushed back by its frame", {0, 0, 1280, 1024}, openboxFrame, {1500, 900, 1000, 500}, {278, 503, 1000, 500}},
    {"fits with its frame: kept", {0, 0, 1280, 1024}, openboxFrame, {100, 200, 640, 320}, {100, 200, 640, 320}},
    {"the default held to the room its frame leaves", {0, 0, 1280, 660}, openboxFrame, {-1, -1, 300, 300},
     {0, 0, 1278, 639}},
    {"a panel at the top: below it", {0, 30, 1280, 994}, openboxFrame, {-1, -1, 300, 300}, {0, 30, 1278, 640}},
    {"a panel at the top, oversize", {0, 30, 1280, 994}, openboxFrame, {0, 0, 5000, 5000}, {0, 30, 1278, 973}},
    {"a panel on the left, a place in it", {48, 0, 1232, 1024}, {}, {10, 10, 400, 200}, {48, 10, 400, 200}},
    {"a dock at the bottom, pushed up", {0, 0, 1280, 984}, openboxFrame, {0, 900, 400, 200}, {0, 763, 400, 200}},
    {"a frame wider than the area leaves a pixel", {0, 0, 100, 100}, {80, 80, 80, 80}, {-1, -1, 500, 500},
     {0, 0, 1, 1}},
    {"a negative frame counts as none", {0, 0, 1280, 1024}, {-50, -50, -50, -50}, {-1, -1, 5000, 3000},
     {0, 0, 1280, 1024}},
    {"an area reported off the protocol's range", {40000, 40000, 1000, 800}, {}, {-1, -1, 300, 300},
     {31767, 31967, 1000, 640}},
    {"extreme ints", {0, 0, 1280, 1024}, openboxFrame, {-2147483647 - 1, 2147483647, 2147483647, 2147483647},
     {0, 0, 1278, 1003}},
    {"a dense screen: the default grows as far as the frame leaves room", {0, 0, 2560, 1440}, openboxFrame,
     {-1, -1, 300, 300}, {0, 0, 2558, 1279}, 2.0},
};

// An area past the protocol's range is pulled back too: 1000 by 800 at (40000, 40000) puts the
// window at 32767 - 1000 = 31767 and 32767 - 800 = 31967.
TEST(WindowGeometry, HoldsTheFrameToTheWorkArea) {
    for (const FramedCase& c : framedCases) {
        const WindowPlace got = fitWindow(c.area, c.frame, c.asked, c.density);
        EXPECT_EQ(got.x, c.expected.x) << c.what;
        EXPECT_EQ(got.y, c.expected.y) << c.what;
        EXPECT_EQ(got.width, c.expected.width) << c.what;
        EXPECT_EQ(got.height, c.expected.height) << c.what;
    }
}

// Whatever is asked, the window and its frame lie in the area.
TEST(WindowGeometry, NeverPutsTheFrameOutsideTheArea) {
    const int values[] = {-2147483647 - 1, -70000, -1, 0, 1, 299, 300, 1279, 32767, 2147483647};
    const WindowPlace areas[] = {{0, 0, 1280, 1024}, {0, 30, 1280, 994}, {100, 0, 300, 200}, {48, 24, 640, 480}};
    // Every frame here fits every area: the largest takes 12 by 35, and the smallest area is 300
    // by 200. A frame larger than its area could not meet the bounds below, because the window
    // keeps at least one pixel.
    const FrameExtents frames[] = {{}, openboxFrame, {5, 7, 30, 5}};
    for (const WindowPlace& area : areas) {
        for (const FrameExtents& frame : frames) {
            for (int x : values) {
                for (int size : values) {
                    // x serves as both coordinates, which keeps the sweep to 1200 requests.
                    const WindowPlace got = fitWindow(area, frame, {x, x, size, size / 2});
                    SCOPED_TRACE(::testing::Message() << x << " " << size << " in " << area.x << "," << area.y << " "
                                                      << area.width << "x" << area.height << ", frame top "
                                                      << frame.top);
                    ASSERT_GE(got.width, 1);
                    ASSERT_GE(got.height, 1);
                    ASSERT_GE(got.x, area.x);
                    ASSERT_GE(got.y, area.y);
                    // All four extents count here, so it is the far edges of the frame that must
                    // stay inside, not just those of the window.
                    ASSERT_LE(got.x + frame.left + got.width + frame.right, area.x + area.width);
                    ASSERT_LE(got.y + frame.top + got.height + frame.bottom, area.y + area.height);
                }
            }
        }
    }
}

}  // namespace
