// The desktop's frame loop. freeglut calls the idle function on every pass
// of its loop, but draws only a window that can be seen: unmapped, minimized
// or fully covered, the game would step with no frame and so no pace. The
// game's step is kept here and run once after each drawn frame, after the
// gamepads' keys; while no frame is drawn the loop sleeps on the X
// connection instead. A paused game is held the same way: its last frame
// is drawn once more with the note over it, and then only when asked.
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

void (*gameStep)() = nullptr;
void (*gameDisplay)() = nullptr;
bool drawn = false;
bool heldFrameDue = true;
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

// The game's display posts the next frame itself; paused, that post draws
// nothing.
void displayFrame() {
    if (support::playState().paused) {
        if (!heldFrameDue) {
            return;
        }
        heldFrameDue = false;
    }
    gameDisplay();
}

template <typename Function>
Function freeglutOwn(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

namespace support {

void frameDrawn() { drawn = true; }

void redrawHeldFrame() {
    heldFrameDue = true;
    glutPostRedisplay();
}

}  // namespace support

// Stand in for freeglut's, which the game calls, so that freeglut calls
// the step through stepAfterFrame and the display through displayFrame.
extern "C" void glutIdleFunc(void (*step)()) {
    static const auto idleFunc = freeglutOwn<CallbackSetter>("glutIdleFunc");
    gameStep = step;
    if (idleFunc) {
        idleFunc(step ? stepAfterFrame : nullptr);
    }
}

extern "C" void glutDisplayFunc(void (*display)()) {
    static const auto displayFunc = freeglutOwn<CallbackSetter>("glutDisplayFunc");
    gameDisplay = display;
    if (displayFunc) {
        displayFunc(display ? displayFrame : nullptr);
    }
}
