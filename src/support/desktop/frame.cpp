// The desktop's frame loop. freeglut calls the idle function on every pass
// of its loop, but draws only a window that can be seen: unmapped, minimized
// or fully covered, the game would step with no frame and so no pace. The
// game's step is kept here and run once after each drawn frame, after the
// gamepads' keys; while no frame is drawn the loop sleeps on the X
// connection instead.
#include "support/desktop/frame.h"

#include <dlfcn.h>
#include <poll.h>

#include <GL/glx.h>

#include "support/desktop/gamepads.h"

namespace {

using IdleFunction = void (*)(void (*)());

void (*gameStep)() = nullptr;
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
    if (!drawn) {
        waitForEvents();
        return;
    }
    drawn = false;
    support::readGamepads();
    gameStep();
}

}  // namespace

namespace support {

void frameDrawn() { drawn = true; }

}  // namespace support

// Stands in for freeglut's, which the game calls, so that freeglut calls
// the step through stepAfterFrame.
extern "C" void glutIdleFunc(void (*step)()) {
    static const auto idleFunc = reinterpret_cast<IdleFunction>(dlsym(RTLD_NEXT, "glutIdleFunc"));
    gameStep = step;
    if (idleFunc) {
        idleFunc(step ? stepAfterFrame : nullptr);
    }
}
