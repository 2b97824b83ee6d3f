// Internal to the support layer: where the window goes and how large it is.
#pragma once

namespace support {

struct WindowPlace {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The window for a request as GLUT reports it after -geometry: a size of 0
// or 1 on either side, or GLUT's own 300 by 300, means none was asked for and
// gives our default. The window is held to the screen and to what the X
// protocol can address; an asked position is kept where the window fits
// there, otherwise it moves only as far as it must. On a dense screen
// (`density` screen pixels to a 96-dpi pixel) the default is that much
// larger, as far as the screen holds it at its shape, and never smaller
// than on a 96-dpi screen; an asked size is kept as asked.
WindowPlace fitWindow(int screenWidth, int screenHeight, WindowPlace asked, double density = 1.0);

// What a window manager adds around a window: its title bar and borders.
struct FrameExtents {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

// The same, with the window's frame held to `area` (the part of the screen
// windows may take, less panels and docks) instead of the window to the
// screen. The place asked and the place returned are the frame's outer
// corner, as a window manager reads a window's place; the size is the
// window's own.
WindowPlace fitWindow(WindowPlace area, FrameExtents frame, WindowPlace asked, double density = 1.0);

}  // namespace support
