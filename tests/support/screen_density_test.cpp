// Xft.dpi as the desktop's density, and the default window it makes.
#include <gtest/gtest.h>

#include "support/view/view.h"
#include "support/x11/screen_density.h"

namespace {

// The density is the value divided by 96, so 144 gives 1.5, held between 1 and maxDensity. Spaces
// around the number are accepted, but trailing text is not: "192dpi" gives 1.0 rather than 2.0.
// "inf" is refused and gives 1.0, while the finite 1e9 is cut to maxDensity.
TEST(ScreenDensity, FromXftDpi) {
    const struct {
        const char* value;
        double density;
    } cases[] = {
        {"192", 2.0},  {"144", 1.5},   {" 120.0 ", 1.25}, {"96", 1.0},     {"72", 1.0}, {"0", 1.0},
        {"-192", 1.0}, {"", 1.0},      {"dense", 1.0},    {"192dpi", 1.0}, {"nan", 1.0}, {"inf", 1.0},
        {"1e9", support::maxDensity},  {nullptr, 1.0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(support::densityFromXftDpi(c.value), c.density) << (c.value ? c.value : "(none)");
    }
}

// The usual window is 1280 by 640, and the density enlarges it until a side of the screen stops
// it. At 2.0 it would be 2560 by 1280; a screen 1920 wide limits that to 1920 by 960, still two to
// one. On a screen 1024 wide there is no room to grow, so the width is cut to 1024 and the height
// stays 640.
TEST(ScreenDensity, TheDefaultWindowGrowsAsFarAsTheScreenHoldsItsShape) {
    using support::WindowPlace;
    const struct {
        const char* what;
        int screenWidth, screenHeight;
        double density;
        // A position of -1 comes out as 0 here. Sizes of 300 by 300 and 0 by 0 are replaced by the
        // default, while 800 by 400 is kept whatever the density. A position gives way when the
        // window would leave the screen: y 300 becomes 1440 - 1280 = 160.
        WindowPlace asked, expected;
    } cases[] = {
        {"200 % on a 2560x1440 screen", 2560, 1440, 2.0, {-1, -1, 300, 300}, {0, 0, 2560, 1280}},
        {"150 %", 2560, 1440, 1.5, {-1, -1, 300, 300}, {0, 0, 1920, 960}},
        {"200 % on a screen that holds less", 1920, 1080, 2.0, {-1, -1, 300, 300}, {0, 0, 1920, 960}},
        {"200 % on a 1366x768 laptop", 1366, 768, 2.0, {-1, -1, 0, 0}, {0, 0, 1366, 683}},
        {"200 % on a screen smaller than usual", 1024, 768, 2.0, {-1, -1, 300, 300}, {0, 0, 1024, 640}},
        {"a place kept", 2560, 1440, 2.0, {0, 100, 300, 300}, {0, 100, 2560, 1280}},
        {"a place moved as far as it must", 2560, 1440, 2.0, {100, 300, 300, 300}, {0, 160, 2560, 1280}},
        {"an asked size is kept", 2560, 1440, 2.0, {10, 20, 800, 400}, {10, 20, 800, 400}},
        {"an asked size of the usual is kept too", 2560, 1440, 2.0, {-1, -1, 1280, 640}, {0, 0, 1280, 640}},
        {"a density below 1 keeps the usual size", 2560, 1440, 0.5, {-1, -1, 300, 300}, {0, 0, 1280, 640}},
    };
    for (const auto& c : cases) {
        const WindowPlace got = support::fitWindow(c.screenWidth, c.screenHeight, c.asked, c.density);
        EXPECT_EQ(got.x, c.expected.x) << c.what;
        EXPECT_EQ(got.y, c.expected.y) << c.what;
        EXPECT_EQ(got.width, c.expected.width) << c.what;
        EXPECT_EQ(got.height, c.expected.height) << c.what;
    }
}

}  // namespace
