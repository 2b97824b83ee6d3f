// What the desktop and browser windows share: the view's projection, the
// lights and the mouse-drag view. Private to the support layer.
#pragma once

namespace support {

// Fits a 1366x768 screen with its title bar and panel.
constexpr int windowWidth = 1280;
constexpr int windowHeight = 640;
constexpr const char* windowTitle = "Saucers";

// Lights, depth test, the projection for a window of the given size, the
// modelview matrix current and cleared, and the reshape and drag callbacks.
// Each target adds what its GL needs on top (local viewer, normalizing).
void prepareView(int width, int height);

}  // namespace support
