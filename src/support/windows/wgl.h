// OpenGL on a Win32 window through WGL. Internal to the windows room.
#pragma once

#include <windows.h>

#include "support/controls/controls.h"

namespace support {

// Whether the renderer is a software one (Mesa's llvmpipe, softpipe or
// swrast, or Windows' own GDI renderer), asked of a context on a hidden
// window made for the question.
Acceleration probeAcceleration();

// Sets the window's pixel format (RGB, depth, double buffer; multisampled
// when asked and offered) and makes a context current on it. Sets
// *multisampled to what it got. Null where no format or context comes.
HGLRC makeContext(HDC dc, bool multisample, bool* multisampled);

}  // namespace support
