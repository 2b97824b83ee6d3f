// The frame loop on Linux. freeglut calls the idle function on every pass
// of its loop, but draws only a window that can be seen: unmapped,
// minimized or fully covered, the game would step with no frame and so no
// pace. The game's step is kept here and run once after each drawn frame,
// after the gamepads' keys; while no frame is drawn the loop sleeps on the
// X connection instead. A paused game is held the same way: the game's own
// posts of the next frame are dropped, so that a frame is drawn only when
// the window needs one (a note, an expose, a resize, the view turned).
//
// The game's and the shared rooms' calls of these GLUT functions reach the
// __wrap_ ones below (the link's --wrap, set with this room's sources); the
// __real_ ones are freeglut's.
#include <poll.h>

#include <GL/glut.h>
#include <GL/glx.h>

#include "support/native/native.h"
#include "support/platform.h"
#include "support/x11/gamepads.h"
#include "support/x11/key_events.h"

namespace {

using MouseFunction = void (*)(int, int, int, int);
using MotionFunction = void (*)(int, int);

void (*gameStep)() = nullptr;
MouseFunction viewMouse = nullptr;
MotionFunction viewMotion = nullptr;
bool drawn = false;
// Bounded, so that freeglut's timers (the destroy watch) still run while held.
constexpr int heldWaitMs = 100;

// Xlib may already have read the next events off the connection: then the
// socket stays quiet, and the loop must go on at once.
void waitForEvents() {
    Display* display = glXGetCurrentDisplay();
    if (!display || XPending(display) > 0) {
        return;
    }
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    poll(&connection, 1, heldWaitMs);
}

void stepAfterFrame() {
    support::pressUntakenKey();
    const bool paused = support::playState().paused;
    if (!drawn) {
        if (paused) {
            // A pad's Start button resumes.
            support::readGamepads();
        }
        waitForEvents();
        return;
    }
    drawn = false;
    support::readGamepads();
    if (!paused) {
        gameStep();
    }
}

// Paused, the view turned by the mouse is drawn all the same.
void mouseThenRedraw(int button, int state, int x, int y) {
    viewMouse(button, state, x, y);
    if (support::playState().paused) {
        support::redrawHeldFrame();
    }
}

void motionThenRedraw(int x, int y) {
    viewMotion(x, y);
    if (support::playState().paused) {
        support::redrawHeldFrame();
    }
}

}  // namespace

extern "C" {
void __real_glutIdleFunc(void (*step)());
void __real_glutPostRedisplay();
void __real_glutMouseFunc(MouseFunction mouse);
void __real_glutMotionFunc(MotionFunction motion);
void __real_glutSwapBuffers();
}

namespace support {

void redrawHeldFrame() { __real_glutPostRedisplay(); }

}  // namespace support

// freeglut calls the step through stepAfterFrame, the game's posts pass
// only while it plays, and the view's mouse draws while paused.
extern "C" void __wrap_glutIdleFunc(void (*step)()) {
    gameStep = step;
    __real_glutIdleFunc(step ? stepAfterFrame : nullptr);
}

extern "C" void __wrap_glutPostRedisplay() {
    if (!support::playState().paused) {
        __real_glutPostRedisplay();
    }
}

extern "C" void __wrap_glutMouseFunc(MouseFunction mouse) {
    viewMouse = mouse;
    __real_glutMouseFunc(mouse ? mouseThenRedraw : nullptr);
}

extern "C" void __wrap_glutMotionFunc(MotionFunction motion) {
    viewMotion = motion;
    __real_glutMotionFunc(motion ? motionThenRedraw : nullptr);
}

// The game calls this at the end of its frame: the frame is finished and
// shown, and the step may run after it.
extern "C" void __wrap_glutSwapBuffers() {
    support::finishFrame();
    __real_glutSwapBuffers();
    support::forgetDrawnSolid();
    support::frameShown();
    drawn = true;
}
