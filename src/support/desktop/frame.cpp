// The desktop's frame loop. freeglut calls the idle function on every pass
// of its loop, but draws only a window that can be seen: unmapped, minimized
// or fully covered, the game would step with no frame and so no pace. The
// game's step is kept here and run once after each drawn frame, after the
// gamepads' keys; while no frame is drawn the loop sleeps on the X
// connection instead. A paused game is held the same way: the game's own
// posts of the next frame are dropped, so that a frame is drawn only when
// the window needs one (a note, an expose, a resize, the view turned).
#include "support/desktop/frame.h"

#include <dlfcn.h>
#include <poll.h>

#include <GL/glut.h>
#include <GL/glx.h>

#include "support/desktop/gamepads.h"
#include "support/desktop/key_events.h"
#include "support/desktop/player_controls.h"

namespace {

using CallbackSetter = void (*)(void (*)());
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

template <typename Function>
Function freeglutOwn(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

namespace support {

void frameDrawn() { drawn = true; }

void redrawHeldFrame() {
    static const auto postRedisplay = freeglutOwn<void (*)()>("glutPostRedisplay");
    if (postRedisplay) {
        postRedisplay();
    }
}

}  // namespace support

// Stand in for freeglut's, which the game and the scene call, so that
// freeglut calls the step through stepAfterFrame, the game's posts pass only
// while it plays, and the view's mouse draws while paused.
extern "C" void glutIdleFunc(void (*step)()) {
    static const auto idleFunc = freeglutOwn<CallbackSetter>("glutIdleFunc");
    gameStep = step;
    if (idleFunc) {
        idleFunc(step ? stepAfterFrame : nullptr);
    }
}

extern "C" void glutPostRedisplay() {
    if (!support::playState().paused) {
        support::redrawHeldFrame();
    }
}

extern "C" void glutMouseFunc(MouseFunction mouse) {
    static const auto mouseFunc = freeglutOwn<void (*)(MouseFunction)>("glutMouseFunc");
    viewMouse = mouse;
    if (mouseFunc) {
        mouseFunc(mouse ? mouseThenRedraw : nullptr);
    }
}

extern "C" void glutMotionFunc(MotionFunction motion) {
    static const auto motionFunc = freeglutOwn<void (*)(MotionFunction)>("glutMotionFunc");
    viewMotion = motion;
    if (motionFunc) {
        motionFunc(motion ? motionThenRedraw : nullptr);
    }
}
