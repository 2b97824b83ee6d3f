#include "support/x11/window_watch.h"

#include <cstdlib>

#include <GL/glut.h>
#include <GL/glx.h>

namespace support {

namespace {

// A connection of our own, so the game's event handling is left untouched.
Display* watcher = nullptr;
Window watched = None;
XErrorHandler handlerBefore = nullptr;
constexpr unsigned int watchIntervalMs = 250;

// _Exit: freeglut's clean-up at exit would destroy the window again and die
// on the X error.
[[noreturn]] void endAsClosed() { std::_Exit(0); }

void checkWindow(int) {
    while (XPending(watcher) > 0) {
        XEvent event;
        XNextEvent(watcher, &event);
        if (event.type == DestroyNotify) {
            endAsClosed();
        }
    }
    glutTimerFunc(watchIntervalMs, checkWindow, 0);
}

// A round trip on the watch's own connection brings every notice the
// server sent it before.
bool windowDestroyed() {
    XSync(watcher, False);
    XEvent event;
    return XCheckTypedWindowEvent(watcher, watched, DestroyNotify, &event);
}

// A frame under way when another client destroys the window ends in a
// request for a window that is gone (the swap's image), which fails before
// the watch has seen the notice: that is the window closed, not a fault.
int endIfWindowDestroyed(Display* display, XErrorEvent* error) {
    if (windowDestroyed()) {
        endAsClosed();
    }
    return handlerBefore ? handlerBefore(display, error) : 0;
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
    watched = window;
    XSelectInput(watcher, window, StructureNotifyMask);
    XFlush(watcher);
    const XErrorHandler previous = XSetErrorHandler(endIfWindowDestroyed);
    if (previous != endIfWindowDestroyed) {
        handlerBefore = previous;
    }
    glutTimerFunc(watchIntervalMs, checkWindow, 0);
}

}  // namespace support
