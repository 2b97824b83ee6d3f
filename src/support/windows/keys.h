// Windows' keys as GLUT gives them to the game. Plain code. Internal to the
// windows room.
#pragma once

#include "support/controls/controls.h"

namespace support {

// A key that WM_KEYDOWN names and that WM_CHAR gives nothing for: GLUT's
// special keys (the arrows, F1 to F12, paging and editing keys), and Delete,
// which GLUT gives as the character 127. Every other key is none: its
// character comes from WM_CHAR.
GlutKey keyFromVirtualKey(unsigned virtualKey);

// A WM_CHAR character as GLUT's keyboard callback takes it: the byte for
// ASCII (Shift and Caps Lock already applied), none for anything past it.
GlutKey characterKey(unsigned character);

}  // namespace support
