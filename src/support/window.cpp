#include <algorithm>
#include <cstdlib>

#include <GL/glut.h>
#include <GL/glx.h>
#include <X11/Xatom.h>
#include <unistd.h>

#include "support/settings.h"
#include "support/support.h"
#include "support/window_watch.h"

namespace support {

// A slight tilt, the top of the field toward the viewer, so that the saucers
// show their domes and the scene reads as 3-D.
float angleViewX = 12.0f;
float angleViewY = 0.0f;

namespace {

// Fits a 1366x768 screen with its title bar and panel.
constexpr int windowWidth = 1280;
constexpr int windowHeight = 640;
const char* const windowTitle = "Saucers";
constexpr int glutDefaultSize = 300;  // what freeglut reports when no size was asked for

// What must stay in view, in eye coordinates on the plane of the play field
// (the scene is moved 5 down and 30 away): the field from x -20 to 20 with
// the saucers' width, from the text line below the cannon to the fleet's top,
// with room for the tilt, which brings the top row nearer and so wider.
constexpr double viewDistance = 30.0;
constexpr double viewLeft = -25.0;
constexpr double viewRight = 25.0;
constexpr double viewBottom = -10.5;
constexpr double viewTop = 18.5;
constexpr double nearPlane = 5.0;
constexpr double farPlane = 100.0;

constexpr float dragDegreesPerPixel = 0.3f;
constexpr float minAngleViewX = -60.0f;
constexpr float maxAngleViewX = 30.0f;
constexpr float maxAngleViewY = 45.0f;

struct Drag {
    bool active = false;
    int x = 0;
    int y = 0;
};
Drag drag;

// An off-axis frustum that keeps the whole view rectangle visible at any
// window shape without stretching it: the tighter axis fits, the other grows.
void setProjection(int width, int height) {
    const double aspect = static_cast<double>(std::max(width, 1)) / std::max(height, 1);
    const double wanted = (viewRight - viewLeft) / (viewTop - viewBottom);
    double halfWidth = (viewRight - viewLeft) / 2;
    double halfHeight = (viewTop - viewBottom) / 2;
    if (aspect > wanted) {
        halfWidth = halfHeight * aspect;
    } else {
        halfHeight = halfWidth / aspect;
    }
    const double centreX = (viewLeft + viewRight) / 2;
    const double centreY = (viewBottom + viewTop) / 2;
    const double scale = nearPlane / viewDistance;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glFrustum((centreX - halfWidth) * scale, (centreX + halfWidth) * scale, (centreY - halfHeight) * scale,
              (centreY + halfHeight) * scale, nearPlane, farPlane);
    glMatrixMode(GL_MODELVIEW);
}

void reshape(int width, int height) {
    glViewport(0, 0, width, height);
    setProjection(width, height);
}

void mouse(int button, int state, int x, int y) {
    if (button == GLUT_LEFT_BUTTON) {
        drag.active = state == GLUT_DOWN;
        drag.x = x;
        drag.y = y;
    }
}

void motion(int x, int y) {
    if (!drag.active) {
        return;
    }
    angleViewY = std::clamp(angleViewY + (x - drag.x) * dragDegreesPerPixel, -maxAngleViewY, maxAngleViewY);
    angleViewX = std::clamp(angleViewX + (y - drag.y) * dragDegreesPerPixel, minAngleViewX, maxAngleViewX);
    drag.x = x;
    drag.y = y;
}

void setLight(GLenum light, const GLfloat (&direction)[4], GLfloat ambient, GLfloat diffuse, GLfloat specular) {
    const GLfloat ambientColor[4] = {ambient, ambient, ambient, 1.0f};
    const GLfloat diffuseColor[4] = {diffuse, diffuse, diffuse, 1.0f};
    const GLfloat specularColor[4] = {specular, specular, specular, 1.0f};
    glLightfv(light, GL_POSITION, direction);
    glLightfv(light, GL_AMBIENT, ambientColor);
    glLightfv(light, GL_DIFFUSE, diffuseColor);
    glLightfv(light, GL_SPECULAR, specularColor);
    glEnable(light);
}

// A key light from the upper left front and a weaker fill from the lower
// right, both directional and fixed to the eye. The ambient part lifts the
// black cannon body off the black background.
void setLighting() {
    const GLfloat keyDirection[4] = {-0.5f, 1.0f, 1.0f, 0.0f};
    const GLfloat fillDirection[4] = {0.8f, -0.4f, 0.6f, 0.0f};
    const GLfloat sceneAmbient[4] = {0.2f, 0.2f, 0.2f, 1.0f};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, sceneAmbient);
    glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, GL_TRUE);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    setLight(GL_LIGHT0, keyDirection, 0.3f, 1.0f, 1.0f);
    setLight(GL_LIGHT1, fillDirection, 0.0f, 0.4f, 0.8f);
    glEnable(GL_LIGHTING);
}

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

bool wantMultisampling() {
    const char* setting = std::getenv("SAUCERS_MULTISAMPLE");
    const MultisampleChoice choice = chooseMultisampling(setting, probeAcceleration);
    if (choice.malformed) {
        reportBadSetting("SAUCERS_MULTISAMPLE", setting, choice.multisample ? "on" : "off");
    }
    return choice.multisample;
}

void openWindow() {
    const unsigned int plain = GLUT_DOUBLE | GLUT_RGB | GLUT_DEPTH;
    bool multisampled = false;
    if (wantMultisampling()) {
        glutInitDisplayMode(plain | GLUT_MULTISAMPLE);
        multisampled = glutGet(GLUT_DISPLAY_MODE_POSSIBLE) != 0;
    }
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
    setLighting();
    glEnable(GL_DEPTH_TEST);
    // Every solid the game draws is closed and wound counter-clockwise seen
    // from outside, so its back faces lie hidden behind its front: not
    // drawing them halves the triangles a software renderer fills. Only the
    // odd outline pixel that a back face owned goes (one in the first frame).
    glEnable(GL_CULL_FACE);
    // The objects are drawn under non-uniform scaling.
    glEnable(GL_NORMALIZE);
    glShadeModel(GL_SMOOTH);
    setProjection(glutGet(GLUT_WINDOW_WIDTH), glutGet(GLUT_WINDOW_HEIGHT));
    glLoadIdentity();
    glutReshapeFunc(reshape);
    glutMouseFunc(mouse);
    glutMotionFunc(motion);
}

}  // namespace support
