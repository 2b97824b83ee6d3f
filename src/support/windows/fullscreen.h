// F11: the window borderless over its whole monitor, and back. Internal to the
// windows room.
#pragma once

namespace support {

void toggleFullscreen();

}  // namespace support
