// Fullscreen as Windows games do it: no display mode change, the window
// made a borderless popup over its monitor, then given back its frame, size
// and place.
#include "support/windows/fullscreen.h"

#include "support/windows/glut_window.h"

namespace support {

namespace {

struct Fullscreen {
    bool on = false;
    WINDOWPLACEMENT before{};
};

Fullscreen fullscreen;

void enter(HWND window) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    fullscreen.before.length = sizeof fullscreen.before;
    if (!GetWindowPlacement(window, &fullscreen.before) ||
        !GetMonitorInfoA(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor)) {
        return;
    }
    const RECT& area = monitor.rcMonitor;
    SetWindowLongPtrA(window, GWL_STYLE, WS_POPUP | WS_VISIBLE);
    SetWindowLongPtrA(window, GWL_EXSTYLE, framedExStyle);
    SetWindowPos(window, HWND_TOP, area.left, area.top, area.right - area.left, area.bottom - area.top,
                 SWP_FRAMECHANGED | SWP_SHOWWINDOW);
    fullscreen.on = true;
}

void leave(HWND window) {
    SetWindowLongPtrA(window, GWL_STYLE, framedStyle | WS_VISIBLE);
    SetWindowLongPtrA(window, GWL_EXSTYLE, framedExStyle);
    SetWindowPlacement(window, &fullscreen.before);
    SetWindowPos(window, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED | SWP_SHOWWINDOW);
    fullscreen.on = false;
}

}  // namespace

void toggleFullscreen() {
    const HWND window = glutWindow();
    if (!window) {
        return;
    }
    if (fullscreen.on) {
        leave(window);
    } else {
        enter(window);
    }
}

}  // namespace support
