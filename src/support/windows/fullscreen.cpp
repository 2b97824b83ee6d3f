// Fullscreen as Windows games do it: no display mode change, the window
// made a borderless popup over its monitor, then given back its frame, size
// and place, as they were even where the screen has shrunk since, as on
// Linux.
#include "support/windows/fullscreen.h"

#include <algorithm>

#include "support/windows/glut_window.h"

namespace support {

namespace {

struct Fullscreen {
    bool on = false;
    bool comingBack = false;
    WINDOWPLACEMENT before{};
    // The framed window's own place and size, which the placement would
    // hold to a screen shrunk since, and keep so when it grows again.
    RECT beforeRect{};
};

Fullscreen fullscreen;

void enter(HWND window) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    fullscreen.before.length = sizeof fullscreen.before;
    if (!GetWindowPlacement(window, &fullscreen.before) || !GetWindowRect(window, &fullscreen.beforeRect) ||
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
    fullscreen.comingBack = true;
    SetWindowPlacement(window, &fullscreen.before);
    const RECT& was = fullscreen.beforeRect;
    if (fullscreen.before.showCmd == SW_SHOWMAXIMIZED) {
        SetWindowPos(window, nullptr, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED | SWP_SHOWWINDOW);
    } else {
        SetWindowPos(window, nullptr, was.left, was.top, was.right - was.left, was.bottom - was.top,
                     SWP_NOZORDER | SWP_FRAMECHANGED | SWP_SHOWWINDOW);
    }
    fullscreen.comingBack = false;
    fullscreen.on = false;
}

}  // namespace

void allowSizeComingBack(MINMAXINFO& bounds) {
    if (!fullscreen.comingBack) {
        return;
    }
    const RECT& was = fullscreen.beforeRect;
    bounds.ptMaxTrackSize.x = std::max(bounds.ptMaxTrackSize.x, was.right - was.left);
    bounds.ptMaxTrackSize.y = std::max(bounds.ptMaxTrackSize.y, was.bottom - was.top);
}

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
