// GLUT's options on Windows' command line, as freeglut reads them on Linux:
// -geometry's size and place, the X options taken out, the rest kept.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/windows/command_line.h"

namespace {

using support::Geometry;

// Follows a window's geometry from text to screen: parseGeometry reads one string, takeGlutOptions
// finds such strings in an argument list and removes them, and placeOnScreen turns the result into
// a position. A Geometry carries the size, the offsets and the edges they count from between these
// steps. A size or place that was not asked for comes out as -1.
TEST(WindowsCommandLine, GeometryStrings) {
    const struct {
        const char* text;
        bool valid;
        int width, height, x, y;
        bool placed, fromRight, fromBottom;
    } cases[] = {
        {"800x400", true, 800, 400, 0, 0, false, false, false},
        {"800X400+10+20", true, 800, 400, 10, 20, true, false, false},
        {"+0+0", true, -1, -1, 0, 0, true, false, false},
        {"=640x480-5-6", true, 640, 480, 5, 6, true, true, true},
        {"1x1", true, 1, 1, 0, 0, false, false, false},
        {"", true, -1, -1, 0, 0, false, false, false},
        {"800", false, 0, 0, 0, 0, false, false, false},
        {"800x", false, 0, 0, 0, 0, false, false, false},
        {"800x400+10", false, 0, 0, 0, 0, false, false, false},
        {"800x400 ", false, 0, 0, 0, 0, false, false, false},
        {"x400", false, 0, 0, 0, 0, false, false, false},
        {"99999x400", false, 0, 0, 0, 0, false, false, false},
    };
    for (const auto& c : cases) {
        Geometry g;
        // No row expects 7, so a rejected string that still wrote a width would show.
        g.width = 7;
        ASSERT_EQ(support::parseGeometry(c.text, g), c.valid) << c.text;
        if (!c.valid) {
            EXPECT_EQ(g.width, 7) << c.text << ": left as it was";
            continue;
        }
        EXPECT_EQ(g.width, c.width) << c.text;
        EXPECT_EQ(g.height, c.height) << c.text;
        EXPECT_EQ(g.xGiven && g.yGiven, c.placed) << c.text;
        // Without a place the offsets and edge flags go unchecked, so the zeros in those rows are
        // only filler.
        if (c.placed) {
            EXPECT_EQ(g.x, c.x) << c.text;
            EXPECT_EQ(g.y, c.y) << c.text;
            EXPECT_EQ(g.xFromRight, c.fromRight) << c.text;
            EXPECT_EQ(g.yFromBottom, c.fromBottom) << c.text;
        }
    }
}

// Builds a main-style argv over the words and returns what takeGlutOptions keeps. The pointers
// lead into the strings of words, so that vector must stay alive and unresized until the result is
// copied out.
std::vector<std::string> afterOptions(std::vector<std::string> words, Geometry& geometry) {
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    int argc = static_cast<int>(words.size());
    geometry = support::takeGlutOptions(&argc, argv.data());
    // The closing null has to move down with the kept arguments: seven words cut to two put it at
    // argv[2].
    EXPECT_EQ(argv[static_cast<std::size_t>(argc)], nullptr);
    return std::vector<std::string>(argv.begin(), argv.begin() + argc);
}

TEST(WindowsCommandLine, GlutsOptionsTakenOut) {
    Geometry g;
    EXPECT_EQ(afterOptions({"saucers", "-geometry", "800x400+1+2", "-display", ":1", "-iconic", "left"}, g),
              (std::vector<std::string>{"saucers", "left"}));
    EXPECT_EQ(g.width, 800);
    EXPECT_EQ(g.y, 2);
    // The last -geometry wins; a bad one leaves what came before.
    afterOptions({"saucers", "-geometry", "300x200", "-geometry", "640x480", "-geometry", "bad"}, g);
    EXPECT_EQ(g.width, 640);
    EXPECT_EQ(g.height, 480);
    // An option missing its value is left as an argument.
    EXPECT_EQ(afterOptions({"saucers", "-geometry"}, g), (std::vector<std::string>{"saucers", "-geometry"}));
    // Each call replaces g whole, so the 640 from the call before must not survive.
    EXPECT_EQ(g.width, -1);
}

TEST(WindowsCommandLine, PlacesFromTheFarEdges) {
    Geometry g;
    ASSERT_TRUE(support::parseGeometry("800x400-10-20", g));
    const support::AskedGeometry asked = support::placeOnScreen(g, 1920, 1040);
    // Offsets from the far edges also allow for the window's own size: x is 1110 and y is 620.
    EXPECT_EQ(asked.x, 1920 - 800 - 10);
    EXPECT_EQ(asked.y, 1040 - 400 - 20);
    // The same g still holds the -10-20 place, so parsing a bare size must clear it; otherwise x
    // would be 1270.
    ASSERT_TRUE(support::parseGeometry("640x480", g));
    EXPECT_EQ(support::placeOnScreen(g, 1920, 1040).x, -1) << "no place asked";
}

}  // namespace
