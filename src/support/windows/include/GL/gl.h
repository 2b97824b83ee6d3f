// Windows' OpenGL 1.1 header needs windows.h first, and names nothing past
// 1.1: the later constants the support layer uses come from glext.h.
#pragma once

#include <windows.h>
// Left over from 16-bit Windows, and names the shared code uses.
#undef near
#undef far

// GL's functions declared as plain ones rather than imported: the calls go
// through opengl32's import stubs, and the tests' recorder can define the
// same names.
#pragma push_macro("WINGDIAPI")
#undef WINGDIAPI
#define WINGDIAPI
#include_next <GL/gl.h>
#pragma pop_macro("WINGDIAPI")
#include <GL/glext.h>
