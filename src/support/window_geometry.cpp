#include "support/window_geometry.h"

#include <algorithm>

namespace support {

namespace {

// Fits a 1366x768 screen with its title bar and panel.
constexpr int defaultWidth = 1280;
constexpr int defaultHeight = 640;
constexpr int glutDefaultSize = 300;  // what freeglut reports when no size was asked for

// Window coordinates travel as signed 16-bit numbers: a larger window, or a
// screen reported larger, would have pixels that no request can reach.
constexpr int protocolLimit = 32767;

int fitSide(int asked, int screen) { return std::clamp(asked, 1, screen); }

int fitOrigin(int asked, int side, int screen) { return std::clamp(asked, 0, screen - side); }

double defaultScale(int screenWidth, int screenHeight, double density) {
    const double fits = std::min(static_cast<double>(screenWidth) / defaultWidth,
                                 static_cast<double>(screenHeight) / defaultHeight);
    return std::max(1.0, std::min(density, fits));
}

}  // namespace

WindowPlace fitWindow(int screenWidth, int screenHeight, WindowPlace asked, double density) {
    // An unreadable screen size leaves only the protocol's bound.
    const int screenW = screenWidth > 0 ? std::min(screenWidth, protocolLimit) : protocolLimit;
    const int screenH = screenHeight > 0 ? std::min(screenHeight, protocolLimit) : protocolLimit;
    const bool sizeAsked = asked.width > 1 && asked.height > 1 &&
                           !(asked.width == glutDefaultSize && asked.height == glutDefaultSize);
    const double scale = defaultScale(screenW, screenH, density);
    WindowPlace window;
    window.width = fitSide(sizeAsked ? asked.width : static_cast<int>(defaultWidth * scale + 0.5), screenW);
    window.height = fitSide(sizeAsked ? asked.height : static_cast<int>(defaultHeight * scale + 0.5), screenH);
    window.x = fitOrigin(asked.x, window.width, screenW);
    window.y = fitOrigin(asked.y, window.height, screenH);
    return window;
}

}  // namespace support
