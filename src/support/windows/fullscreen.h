// F11: the window borderless over its whole monitor, and back. Internal to
// the Windows support layer.
#pragma once

namespace support {

void toggleFullscreen();

}  // namespace support
