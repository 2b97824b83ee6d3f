#include <GL/glut.h>
#include <GL/glx.h>
#include <X11/Xatom.h>
#include <unistd.h>

#include "support/support.h"
#include "support/view.h"
#include "support/window_watch.h"

namespace support {

namespace {

constexpr int glutDefaultSize = 300;  // what freeglut reports when no size was asked for

// Lets window managers and tools find the window by our process id, which
// freeglut does not announce.
void announceProcessId() {
    Display* display = glXGetCurrentDisplay();
    const GLXDrawable window = glXGetCurrentDrawable();
    if (!display || !window) {
        return;
    }
    const long pid = static_cast<long>(getpid());
    const Atom property = XInternAtom(display, "_NET_WM_PID", False);
    XChangeProperty(display, window, property, XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&pid), 1);
    XFlush(display);
}

void openWindow() {
    const unsigned int plain = GLUT_DOUBLE | GLUT_RGB | GLUT_DEPTH;
    glutInitDisplayMode(plain | GLUT_MULTISAMPLE);
    const bool multisampled = glutGet(GLUT_DISPLAY_MODE_POSSIBLE) != 0;
    if (!multisampled) {
        glutInitDisplayMode(plain);
    }
    // A size or position given with -geometry wins. Without a window manager
    // freeglut's default position leaves the last row and column off screen.
    const int askedWidth = glutGet(GLUT_INIT_WINDOW_WIDTH);
    const int askedHeight = glutGet(GLUT_INIT_WINDOW_HEIGHT);
    if (askedWidth <= 1 || askedHeight <= 1 || (askedWidth == glutDefaultSize && askedHeight == glutDefaultSize)) {
        glutInitWindowSize(windowWidth, windowHeight);
    }
    if (glutGet(GLUT_INIT_WINDOW_X) < 0 && glutGet(GLUT_INIT_WINDOW_Y) < 0) {
        glutInitWindowPosition(0, 0);
    }
    glutCreateWindow(windowTitle);
    announceProcessId();
    watchForWindowDestruction();
    if (multisampled) {
        glEnable(GL_MULTISAMPLE);
    }
}

}  // namespace

void init() {
    openWindow();
    glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, GL_TRUE);
    // The objects are drawn under non-uniform scaling.
    glEnable(GL_NORMALIZE);
    glShadeModel(GL_SMOOTH);
    prepareView(glutGet(GLUT_WINDOW_WIDTH), glutGet(GLUT_WINDOW_HEIGHT));
}

}  // namespace support
