// The one window of the Windows build, as GLUT (glut.cpp) runs it: what the
// rest of the windows room may ask of it.
#pragma once

#include <windows.h>

namespace support {

// Where the window goes and how large its client area is, in the screen's
// pixels, and whether its pixel format is multisampled.
struct WindowRequest {
    int x = 0;  // the outer window's top left
    int y = 0;
    int width = 0;  // the client area
    int height = 0;
    UINT dpi = 96;  // the monitor's, for the frame's size
    bool multisample = false;
};

// The window style of a framed window, for sizing its frame.
constexpr DWORD framedStyle = WS_OVERLAPPEDWINDOW;
constexpr DWORD framedExStyle = WS_EX_APPWINDOW;

// Creates the window with an OpenGL context current on it, and shows it.
// False, saying why on stderr, where it cannot.
bool createGlutWindow(const WindowRequest& request, const char* title);
HWND glutWindow();

}  // namespace support
