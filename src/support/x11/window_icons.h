// Internal to the x11 room: the game's icon at a few sizes, compiled
// in so that an uninstalled build has it too.
#pragma once

#include <cstdint>

namespace support {

// Non-premultiplied 0xAARRGGBB pixels, rows top to bottom.
struct WindowIcon {
    int width;
    int height;
    const std::uint32_t* argb;
};

extern const WindowIcon windowIcons[];
extern const int windowIconCount;

}  // namespace support
