#include <algorithm>

#include <gtest/gtest.h>

#include "support/window_geometry.h"

namespace {

using support::WindowPlace;
using support::fitWindow;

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
    const int values[] = {-2147483647 - 1, -70000, -32769, -1, 0, 1, 2, 299, 300, 301, 1279, 1280, 32767, 65536, 2147483647};
    const int screens[][2] = {{1280, 1024}, {640, 480}, {1, 1}, {0, 0}, {65535, 65535}};
    for (const auto& screen : screens) {
        const int right = screen[0] > 0 ? std::min(screen[0], 32767) : 32767;
        const int bottom = screen[1] > 0 ? std::min(screen[1], 32767) : 32767;
        for (int x : values) {
            for (int y : values) {
                for (int size : values) {
                    const WindowPlace got = fitWindow(screen[0], screen[1], {x, y, size, size / 2});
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

}  // namespace
