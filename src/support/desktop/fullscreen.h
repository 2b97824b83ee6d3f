// Fullscreen on and off. Internal to the desktop support layer.
#pragma once

namespace support {

// Puts the current window over the whole screen, or back to the size and
// place it had before.
void toggleFullscreen();

}  // namespace support
