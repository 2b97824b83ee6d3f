// Fullscreen on and off. Internal to the x11 room.
#pragma once

namespace support {

// Puts the current window over the whole screen, or back to the size and
// place it had before.
void toggleFullscreen();

}  // namespace support
