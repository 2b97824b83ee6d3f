// The keys as X names them, taken from the key events freeglut reads.
// Internal to the desktop support layer.
#pragma once

#include <string>

namespace support {

// The X name of the key whose press freeglut is handing on, once; empty
// when none was noted.
std::string takePressedKeyName();

// A key press that freeglut gave no callback for (Pause, among others)
// acts here instead.
void pressUntakenKey();

}  // namespace support
