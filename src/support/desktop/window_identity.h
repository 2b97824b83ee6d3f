// Internal to the support layer.
#pragma once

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

}  // namespace support
