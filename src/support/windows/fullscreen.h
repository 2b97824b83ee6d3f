// F11: the window borderless over its whole monitor, and back. Internal to the
// windows room.
#pragma once

#include <windows.h>

namespace support {

void toggleFullscreen();

// WM_GETMINMAXINFO's answer: while the window comes back from fullscreen,
// Windows' bound (the screen as it is now) is let go for the size it had.
void allowSizeComingBack(MINMAXINFO& bounds);

}  // namespace support
