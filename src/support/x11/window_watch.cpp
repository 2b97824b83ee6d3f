#include "support/x11/window_watch.h"

#include <cstdlib>

#include <GL/glut.h>
#include <GL/glx.h>

namespace support {

namespace {

// A connection of our own, so the game's event handling is left untouched.
Display* watcher = nullptr;
constexpr unsigned int watchIntervalMs = 250;

void checkWindow(int) {
    while (XPending(watcher) > 0) {
        XEvent event;
        XNextEvent(watcher, &event);
        // _Exit: freeglut's clean-up at exit would destroy the window again
        // and die on the X error.
        if (event.type == DestroyNotify) {
            std::_Exit(0);
        }
    }
    glutTimerFunc(watchIntervalMs, checkWindow, 0);
}

}  // namespace

void watchForWindowDestruction() {
    Display* display = glXGetCurrentDisplay();
    const GLXDrawable window = glXGetCurrentDrawable();
    if (!display || !window) {
        return;
    }
    watcher = XOpenDisplay(DisplayString(display));
    if (!watcher) {
        return;
    }
    XSelectInput(watcher, window, StructureNotifyMask);
    XFlush(watcher);
    glutTimerFunc(watchIntervalMs, checkWindow, 0);
}

}  // namespace support
