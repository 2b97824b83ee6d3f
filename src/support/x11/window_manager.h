// The window manager as it is now: whether one answers, what it offers, and
// the frame and work area it gives a new window. Internal to the x11 room.
#pragma once

#include <X11/Xlib.h>

#include "support/view/view.h"

namespace support {

// Xlib's default handler ends the process at any X error, and a window
// manager that exited or died leaves the root naming a window that is gone:
// a property read of a window that no longer exists is let pass, and
// counted. Set before freeglut opens its display, whose start reads that
// window.
void tolerateGoneWindows();
unsigned long goneWindowsRead();

// The whole screen as it is now, which the display's own record of it,
// read at the start, no longer is once the screen has been resized.
WindowPlace screenNow(Display* display);

// Whether a window manager runs: the root's _NET_SUPPORTING_WM_CHECK names
// a window that names itself.
bool windowManagerAnswers(Display* display);

// Whether one answers and lists `hint` in the root's _NET_SUPPORTED.
bool windowManagerSupports(Display* display, const char* hint);

// Where a new window may go: the work area of the current desktop and the
// frame the window manager puts around a window, as it says where it says
// so; otherwise the whole screen and no frame.
struct Desk {
    WindowPlace area;
    FrameExtents frame;
};
Desk deskForNewWindow(Display* display);

}  // namespace support
