/*
 * Finds the work area and DPI of the monitor a window will open on, and the frame size that goes
 * with that DPI. Newer Windows calls are looked up by name, and an older call takes over where one
 * is absent or fails. becomeDpiAware has to run before the queries, since Windows reports 96 DPI
 * to a process that is not aware.
 */
#include "support/windows/dpi.h"

namespace support {

namespace {

constexpr UINT usualDpi = 96;
constexpr int monitorEffectiveDpi = 0;  // MDT_EFFECTIVE_DPI

using SetAwareness = BOOL(WINAPI*)(HANDLE);
using GetDpiForMonitor = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
using AdjustForDpi = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);

Geometry asked;

// The library is never freed, so the pointer stays good for the life of the process.
template <typename Function>
Function find(const char* library, const char* name) {
    const HMODULE module = LoadLibraryA(library);
    return module ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name))) : nullptr;
}

// Falls back to the DPI of the whole screen's device context, then to 96, so the result is never
// 0.
UINT monitorDpi(HMONITOR monitor) {
    static const auto getDpi = find<GetDpiForMonitor>("shcore.dll", "GetDpiForMonitor");
    UINT x = 0;
    UINT y = 0;
    if (getDpi && getDpi(monitor, monitorEffectiveDpi, &x, &y) == S_OK && x > 0) {
        return x;
    }
    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? static_cast<UINT>(dpi) : usualDpi;
}

}  // namespace

void becomeDpiAware() {
    // DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2, from Windows 10 1703.
    const auto setAwareness = find<SetAwareness>("user32.dll", "SetProcessDpiAwarenessContext");
    if (!setAwareness || !setAwareness(reinterpret_cast<HANDLE>(static_cast<LONG_PTR>(-4)))) {
        SetProcessDPIAware();
    }
}

// The point (0, 0) lies on the primary monitor. The work area is in desktop coordinates, so its
// left and top may be other than 0, even negative on a second monitor.
Screen screenForWindow(bool placeAsked, int x, int y) {
    const HMONITOR monitor = placeAsked ? MonitorFromPoint(POINT{x, y}, MONITOR_DEFAULTTOPRIMARY)
                                        : MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY);
    MONITORINFO info{};
    info.cbSize = sizeof info;
    Screen screen{};
    if (!GetMonitorInfoA(monitor, &info)) {
        SystemParametersInfoA(SPI_GETWORKAREA, 0, &screen.work, 0);
    } else {
        screen.work = info.rcWork;
    }
    screen.dpi = monitorDpi(monitor);
    return screen;
}

// Grows `rect` from the client area to the whole window, for a window without a menu.
void adjustForDpi(RECT& rect, DWORD style, DWORD exStyle, UINT dpi) {
    static const auto adjust = find<AdjustForDpi>("user32.dll", "AdjustWindowRectExForDpi");
    if (!adjust || !adjust(&rect, style, FALSE, exStyle, dpi)) {
        AdjustWindowRectEx(&rect, style, FALSE, exStyle);
    }
}

const Geometry& askedGeometry() { return asked; }

void setAskedGeometry(const Geometry& geometry) { asked = geometry; }

}  // namespace support
