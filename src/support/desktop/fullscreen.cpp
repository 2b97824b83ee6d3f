// A window manager that knows _NET_WM_STATE_FULLSCREEN does it, through
// freeglut's toggle, and keeps the window's size and place for its way
// back. With none, freeglut moves the window off the screen's corner by its
// own offset, and back to there: the window is then moved and sized here.
#include "support/desktop/fullscreen.h"

#include <GL/freeglut.h>
#include <GL/glx.h>
#include <X11/Xatom.h>

#include "support/window_geometry.h"

namespace support {

namespace {

struct Fullscreen {
    bool on = false;
    WindowPlace before;
};

Fullscreen fullscreen;

bool windowManagerFullscreens() {
    Display* display = glXGetCurrentDisplay();
    if (!display) {
        return false;
    }
    const Atom supported = XInternAtom(display, "_NET_SUPPORTED", False);
    const Atom wanted = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    bool found = false;
    if (XGetWindowProperty(display, DefaultRootWindow(display), supported, 0, 4096, False, XA_ATOM, &type, &format,
                           &count, &after, &data) == Success &&
        data && format == 32) {
        const Atom* atoms = reinterpret_cast<const Atom*>(data);
        for (unsigned long i = 0; i < count && !found; ++i) {
            found = atoms[i] == wanted;
        }
    }
    if (data) {
        XFree(data);
    }
    return found;
}

}  // namespace

void toggleFullscreen() {
    if (windowManagerFullscreens()) {
        glutFullScreenToggle();
        return;
    }
    if (!fullscreen.on) {
        fullscreen.before = {glutGet(GLUT_WINDOW_X), glutGet(GLUT_WINDOW_Y), glutGet(GLUT_WINDOW_WIDTH),
                             glutGet(GLUT_WINDOW_HEIGHT)};
        glutPositionWindow(0, 0);
        glutReshapeWindow(glutGet(GLUT_SCREEN_WIDTH), glutGet(GLUT_SCREEN_HEIGHT));
    } else {
        glutPositionWindow(fullscreen.before.x, fullscreen.before.y);
        glutReshapeWindow(fullscreen.before.width, fullscreen.before.height);
    }
    fullscreen.on = !fullscreen.on;
}

}  // namespace support
