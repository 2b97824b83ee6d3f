// GLUT's start, as the game calls it. Internal to the x11 room.
#pragma once

namespace support {

// The display named by -display, or null for DISPLAY's: freeglut takes
// -display off the command line and keeps its connection to itself.
const char* displayAsked();

// Whether freeglut's start is under way: a read of a window that has gone
// is then taken for a property that is not there (xlib_hooks.cpp).
bool glutStarting();

}  // namespace support
