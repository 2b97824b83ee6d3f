// Windows' OpenGL 1.1 header needs windows.h first, and names nothing past
// 1.1: the later constants the support layer uses come from glext.h.
#pragma once

#include <windows.h>
// Left over from 16-bit Windows, and names the shared code uses.
#undef near
#undef far

#include_next <GL/gl.h>
#include <GL/glext.h>
