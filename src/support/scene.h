// What the desktop and browser windows share: the projection that keeps the
// field in view, the lights, and the mouse-drag view. Internal to the
// support layer.
#pragma once

namespace support {

constexpr const char* windowTitle = "Saucers";

// Lights, depth test, the projection for a window of the given size, the
// modelview matrix current and cleared, and the reshape and mouse callbacks.
// Each target adds what its GL needs on top (local viewer, normalizing).
void prepareScene(int width, int height);

// How many times larger one unit of the play field's plane is in a window of
// the given size than in the usual window: the line of text keeps its size
// beside the scene by it, on the desktop and in the browser.
double scaleFromUsualWindow(int width, int height);

}  // namespace support
