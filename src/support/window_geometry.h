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
// there, otherwise it moves only as far as it must.
WindowPlace fitWindow(int screenWidth, int screenHeight, WindowPlace asked);

}  // namespace support
