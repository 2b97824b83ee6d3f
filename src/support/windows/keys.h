// Windows' keys as GLUT gives them to the game. Plain code. Internal to the
// Windows support layer.
#pragma once

#include "support/glut_key.h"

namespace support {

// A key that WM_KEYDOWN names and that GLUT's special callback takes (the
// arrows, F1 to F12, paging and editing keys); every other key is none, and
// characters come from WM_CHAR instead.
GlutKey specialKeyFromVirtualKey(unsigned virtualKey);

// A WM_CHAR character as GLUT's keyboard callback takes it: the byte for
// ASCII (Shift and Caps Lock already applied), none for anything past it.
GlutKey characterKey(unsigned character);

}  // namespace support
