// Per-monitor DPI, through the calls Windows 10 has, found at run time so that
// older systems and Wine start too. Internal to the windows room.
#pragma once

#include <windows.h>

#include "support/windows/command_line.h"

namespace support {

// Asks Windows for per-monitor DPI awareness, before any window exists.
void becomeDpiAware();

struct Screen {
    RECT work;  // the monitor's work area: without the task bar
    UINT dpi;   // 96 is 100 %
};

// The monitor that holds the asked point, or the primary one.
Screen screenForWindow(bool placeAsked, int x, int y);

// AdjustWindowRectEx at the given DPI.
void adjustForDpi(RECT& rect, DWORD style, DWORD exStyle, UINT dpi);

// What glutInit took off the command line.
const Geometry& askedGeometry();
void setAskedGeometry(const Geometry& geometry);

}  // namespace support
