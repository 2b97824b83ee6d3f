#include "support/view/view.h"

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

// `asked` and `start` may be anything an int holds.
int fitOrigin(int asked, int start, int side, int length) {
    return start + static_cast<int>(std::clamp<long long>(static_cast<long long>(asked) - start, 0, length - side));
}

// Each side's frame as reported, but always leaving the window a pixel.
int frameAcross(int before, int after, int length) {
    return std::min(std::clamp(before, 0, length) + std::clamp(after, 0, length), length - 1);
}

double defaultScale(int screenWidth, int screenHeight, double density) {
    const double fits = std::min(static_cast<double>(screenWidth) / defaultWidth,
                                 static_cast<double>(screenHeight) / defaultHeight);
    return std::max(1.0, std::min(density, fits));
}

}  // namespace

WindowPlace fitWindow(int screenWidth, int screenHeight, WindowPlace asked, double density) {
    return fitWindow({0, 0, screenWidth, screenHeight}, {}, asked, density);
}

WindowPlace fitWindow(WindowPlace area, FrameExtents frame, WindowPlace asked, double density) {
    // An unreadable screen size leaves only the protocol's bound.
    const int areaW = area.width > 0 ? std::min(area.width, protocolLimit) : protocolLimit;
    const int areaH = area.height > 0 ? std::min(area.height, protocolLimit) : protocolLimit;
    const int areaX = area.width > 0 ? std::clamp(area.x, 0, protocolLimit - areaW) : 0;
    const int areaY = area.height > 0 ? std::clamp(area.y, 0, protocolLimit - areaH) : 0;
    const int frameW = frameAcross(frame.left, frame.right, areaW);
    const int frameH = frameAcross(frame.top, frame.bottom, areaH);
    const int roomW = areaW - frameW;
    const int roomH = areaH - frameH;
    const bool sizeAsked = asked.width > 1 && asked.height > 1 &&
                           !(asked.width == glutDefaultSize && asked.height == glutDefaultSize);
    const double scale = defaultScale(roomW, roomH, density);
    WindowPlace window;
    window.width = fitSide(sizeAsked ? asked.width : static_cast<int>(defaultWidth * scale + 0.5), roomW);
    window.height = fitSide(sizeAsked ? asked.height : static_cast<int>(defaultHeight * scale + 0.5), roomH);
    window.x = fitOrigin(asked.x, areaX, window.width + frameW, areaW);
    window.y = fitOrigin(asked.y, areaY, window.height + frameH, areaH);
    return window;
}

}  // namespace support
