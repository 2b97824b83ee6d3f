// Internal to the x11 room.
#pragma once

#include <X11/Xlib.h>

namespace support {

// Tells desktops whose the window is: WM_CLASS (instance "saucers", class
// the desktop entry's name) and _NET_WM_ICON from the icons compiled into
// the program. Window managers and docks read WM_CLASS once, when the window
// is first mapped, but freeglut maps its window inside glutCreateWindow: call
// identifyNextWindow just before it, so that the properties are set on the
// window on its way to being mapped, and announceIdentity just after it, which
// sets them on the current window if that did not happen.
void identifyNextWindow();
void announceIdentity();

// At freeglut's map of a window (xlib_hooks.cpp): identifies it, if it is
// the one identifyNextWindow asked for.
void identifyIfNext(Display* display, Window window);

}  // namespace support
