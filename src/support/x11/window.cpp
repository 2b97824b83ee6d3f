#include <GL/glut.h>
#include <GL/glx.h>
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <unistd.h>

#include "support/native/native.h"
#include "support/support.h"
#include "support/view/view.h"
#include "support/x11/gamepads.h"
#include "support/x11/glut_start.h"
#include "support/x11/renderer_probe.h"
#include "support/x11/screen_density.h"
#include "support/x11/server_loss.h"
#include "support/x11/window_identity.h"
#include "support/x11/window_manager.h"
#include "support/x11/window_watch.h"

namespace support {

namespace {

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

// Where the window manager says, the work area less its frame; else the
// screen. The screen's size as freeglut read it is the fallback.
Desk deskNow() {
    Desk desk{{0, 0, glutGet(GLUT_SCREEN_WIDTH), glutGet(GLUT_SCREEN_HEIGHT)}, {}};
    if (Display* display = XOpenDisplay(displayAsked())) {
        desk = deskForNewWindow(display);
        XCloseDisplay(display);
    }
    return desk;
}

// A held key then repeats as presses alone, with no release between, so
// that F11 held is one press.
void tellRepeatsApart() {
    if (Display* display = glXGetCurrentDisplay()) {
        XkbSetDetectableAutoRepeat(display, True, nullptr);
    }
}

void openWindow() {
    const unsigned int plain = GLUT_DOUBLE | GLUT_RGB | GLUT_DEPTH;
    bool multisampled = false;
    if (multisamplingWanted(probeAcceleration)) {
        glutInitDisplayMode(plain | GLUT_MULTISAMPLE);
        multisampled = glutGet(GLUT_DISPLAY_MODE_POSSIBLE) != 0;
    }
    if (!multisampled) {
        glutInitDisplayMode(plain);
    }
    // A size or position given with -geometry wins where the screen holds it.
    // Without a window manager freeglut's default position, (-1, -1), would
    // leave the last row and column off screen.
    const Desk desk = deskNow();
    const WindowPlace window = fitWindow(desk.area, desk.frame,
                                         {glutGet(GLUT_INIT_WINDOW_X), glutGet(GLUT_INIT_WINDOW_Y),
                                          glutGet(GLUT_INIT_WINDOW_WIDTH), glutGet(GLUT_INIT_WINDOW_HEIGHT)},
                                         screenDensity());
    glutInitWindowSize(window.width, window.height);
    glutInitWindowPosition(window.x, window.y);
    identifyNextWindow();
    glutCreateWindow(windowTitle);
    announceProcessId();
    announceIdentity();
    watchForWindowDestruction();
    tellRepeatsApart();
    if (multisampled) {
        glEnable(GL_MULTISAMPLE);
    }
}

}  // namespace

void init() {
    endOnLostServer();
    loadPlayerControls();
    // SDL's libraries and start wait until the first frame is shown; it runs
    // on a thread of its own, since a session bus can keep it waiting.
    afterFirstFrame(startGamepads);
    openWindow();
    glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, GL_TRUE);
    // The objects are drawn under non-uniform scaling.
    glEnable(GL_NORMALIZE);
    glShadeModel(GL_SMOOTH);
    prepareScene(glutGet(GLUT_WINDOW_WIDTH), glutGet(GLUT_WINDOW_HEIGHT));
}

}  // namespace support
