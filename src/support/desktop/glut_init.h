// GLUT's start, as the game calls it. Internal to the desktop support layer.
#pragma once

namespace support {

// The display named by -display, or null for DISPLAY's: freeglut takes
// -display off the command line and keeps its connection to itself.
const char* displayAsked();

}  // namespace support
