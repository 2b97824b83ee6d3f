// GLUT on the page's canvas: the window is a WebGL context, the main loop the
// browser's animation frames. Each frame runs a pending resize, the repeats
// of held controls, the display and then, as in freeglut's loop, the idle
// call, as many times as keep the game at 60 steps a second (the step
// hold); while the context is lost none of them runs. Keys come from the
// window, the pointer from the canvas, and the page's own controls (touch,
// gamepads) arrive as the keys that do the same.
#include <GL/glut.h>

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>
#include <emscripten/html5_webgl.h>

#include <algorithm>
#include <limits>

#include "support/glut/callbacks.h"
#include "support/platform.h"
#include "support/web/canvas_size.h"
#include "support/web/fixed_function.h"
#include "support/web/frame_text.h"
#include "support/web/keys.h"
#include "support/web/pad_reading.h"
#include "support/web/page.h"
#include "support/web/page_settings.h"
#include "support/web/renderer.h"
#include "support/web/step_hold.h"

namespace support::web {

namespace {

constexpr const char* canvasTarget = "#canvas";

struct Window {
    unsigned int displayMode = 0;
    int width = 0;
    int height = 0;
    int wantedWidth = 0;
    int wantedHeight = 0;
    bool resizePending = false;
    double maxPixels = std::numeric_limits<double>::infinity();
    int maxSide = 0;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = 0;
    bool contextLost = false;
    bool redisplayPending = true;
    bool frameDrawn = false;
    int framesDrawn = 0;
    bool ended = false;
    bool wasPaused = false;
    bool heldFrameDue = false;  // paused, a frame to draw all the same
    StepHold stepHold;
    double startMs = 0.0;
    int pointerX = 0;
    int pointerY = 0;
    unsigned buttonsDown = 0;
};

GlutCallbacks& callbacks = glutCallbacks;
Window window;
HeldControls heldControls;

// Held through a pause, a control's repeats are taken and dropped.
void repeatHeldControls(double nowMs) {
    for (int c = 0; c < controlCount; ++c) {
        const Control control = static_cast<Control>(c);
        for (int n = repeatsDue(heldControls, control, nowMs); n > 0; --n) {
            if (gameTakesKeys(playState())) {
                pressGameKey(keyFor(control));
            }
        }
    }
}

void resize() {
    const BufferSize size = fitDrawingBuffer(window.wantedWidth, window.wantedHeight, window.maxSide, window.maxPixels);
    window.resizePending = false;
    if (size.width == window.width && size.height == window.height) {
        return;
    }
    window.width = size.width;
    window.height = size.height;
    saucersSetCanvasSize(size.width, size.height);
    if (callbacks.reshape) {
        callbacks.reshape(size.width, size.height);
    } else {
        glViewport(0, 0, size.width, size.height);
    }
}

// The page's own shortcuts (reload, zoom, tabs) stay the browser's, and
// every key is the Controls panel's while it is open. A key the player
// bound keeps its default action from the browser, as the arrows and the
// space bar always do.
EM_BOOL keyDown(int, const EmscriptenKeyboardEvent* event, void*) {
    if (window.ended || event->ctrlKey || event->altKey || event->metaKey || controlsPanelOpen()) {
        return EM_FALSE;
    }
    const char* name = xKeyNameFromDom(event->key, event->code);
    const bool kept = scrollsThePage(glutKeyFromDom(event->key)) || isBoundKey(name);
    pressGameKey(gameKeyFor(name));
    return kept ? EM_TRUE : EM_FALSE;
}

// Returning true keeps the browser's default, which would refuse the
// context back.
EM_BOOL contextLost(int, const void*, void*) {
    window.contextLost = true;
    loseRenderer();
    saucersReleaseGLIds();
    return EM_TRUE;
}

EM_BOOL contextRestored(int, const void*, void*) {
    emscripten_webgl_make_context_current(window.context);
    if (startRenderer()) {
        window.contextLost = false;
        window.redisplayPending = true;
        redrawHeldFrame();
    }
    return EM_TRUE;
}

}  // namespace

void limitDrawingBuffer(double maxPixels) { window.maxPixels = maxPixels; }

}  // namespace support::web

namespace support {

void pressGameKey(GlutKey key) {
    using web::callbacks;
    using web::window;
    if (key.kind != KeyKind::none) {
        saucersCountKey(key.kind == KeyKind::character, key.code);
    }
    if (key.kind == KeyKind::character && callbacks.keyboard) {
        callbacks.keyboard(static_cast<unsigned char>(key.code), window.pointerX, window.pointerY);
    } else if (key.kind == KeyKind::special && callbacks.special) {
        callbacks.special(key.code, window.pointerX, window.pointerY);
    }
}

// Paused, the canvas keeps its last frame unless one is asked for.
void redrawHeldFrame() { web::window.heldFrameDue = true; }

void afterFirstFrame(void (*start)()) { start(); }

}  // namespace support

using namespace support;
using namespace support::web;

extern "C" {

void glutInit(int*, char**) { window.startMs = emscripten_get_now(); }

void glutInitDisplayMode(unsigned int mode) { window.displayMode = mode; }

void glutInitWindowSize(int width, int height) {
    window.width = width;
    window.height = height;
}

int glutCreateWindow(const char*) {
    // The drawing buffer starts at the size asked for, whatever the page's
    // markup says, so that a resize compares with what the canvas has.
    saucersSetCanvasSize(window.width, window.height);
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.alpha = EM_FALSE;
    attributes.depth = (window.displayMode & GLUT_DEPTH) != 0;
    attributes.stencil = EM_FALSE;
    attributes.antialias = (window.displayMode & GLUT_MULTISAMPLE) != 0;
    attributes.enableExtensionsByDefault = EM_FALSE;
    attributes.majorVersion = 1;
    // Emscripten's context creation names WebGLRenderingContext, which a
    // browser with WebGL turned off lacks: it would throw, and say nothing.
    window.context = saucersWebGLOffered() ? emscripten_webgl_create_context(canvasTarget, &attributes) : 0;
    if (window.context <= 0) {
        window.context = 0;
        saucersShowNoWebGL();
        return 0;
    }
    emscripten_webgl_make_context_current(window.context);
    window.maxSide = maxDrawingBufferSide();
    emscripten_set_webglcontextlost_callback(canvasTarget, nullptr, EM_FALSE, contextLost);
    emscripten_set_webglcontextrestored_callback(canvasTarget, nullptr, EM_FALSE, contextRestored);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, keyDown);
    resetFixedFunction(window.width, window.height);
    startRenderer();
    // The size on screen, known from here on; the default until it is.
    window.wantedWidth = window.width;
    window.wantedHeight = window.height;
    saucersWatchCanvas();
    return 1;
}

// Never returns, as GLUT's does not: the browser's frames take over.
void glutMainLoop() {
    if (window.context) {
        saucersStartFrames();
    }
    emscripten_exit_with_live_runtime();
}

void glutPostRedisplay() { window.redisplayPending = true; }

// The browser shows the frame when the animation frame returns; the page's
// text goes with it.
void glutSwapBuffers() {
    window.frameDrawn = true;
    forgetDrawnSolid();
    const FrameText& text = frameText();
    saucersShowFrame(text.text, text.left, text.baseline, text.fontPixels, text.color[0], text.color[1],
                     text.color[2]);
}

int glutGet(GLenum what) {
    if (what == GLUT_ELAPSED_TIME) {
        return static_cast<int>(emscripten_get_now() - window.startMs);
    }
    return 0;
}

// One animation frame; returns the number of steps made after its display,
// up to maxStepsPerFrame. A `stepLimit` of 0 or more is the page's hook for
// tests and benchmarks (a frame drawn over and over, a picture after a
// given number of steps); -1 leaves the steps to the step hold.
EMSCRIPTEN_KEEPALIVE int saucersFrame(double timeMs, int stepLimit) {
    if (window.ended || window.contextLost || !callbacks.display) {
        return 0;
    }
    if (window.resizePending) {
        resize();
        redrawHeldFrame();
    }
    repeatHeldControls(timeMs);
    showFieldNotes(timeMs);
    // Paused, or waiting for the player, the canvas keeps its last frame and
    // the game takes no step; a resize or a restored context still draws it
    // again.
    const PlayState& play = playState();
    setStepSpeed(window.stepHold, play.speedPercent);
    if (play.paused || (holdingForPlayer() && window.framesDrawn > 0)) {
        window.wasPaused = true;
        if (!window.heldFrameDue) {
            return 0;
        }
        stepLimit = 0;
    } else if (window.wasPaused) {
        window.wasPaused = false;
        restartSteps(window.stepHold);
    }
    window.heldFrameDue = false;
    if (!window.redisplayPending) {
        return 0;
    }
    window.redisplayPending = false;
    window.frameDrawn = false;
    callbacks.display();
    if (window.frameDrawn) {
        ++window.framesDrawn;
    }
    if (!window.frameDrawn || !callbacks.idle || stepLimit == 0 || holdingForPlayer()) {
        return 0;
    }
    const int due = stepsDue(window.stepHold, timeMs);
    const int steps = stepLimit > 0 ? std::min(due, stepLimit) : due;
    for (int step = 0; step < steps; ++step) {
        callbacks.idle();
    }
    return steps;
}

EMSCRIPTEN_KEEPALIVE void saucersCanvasResized(int deviceWidth, int deviceHeight) {
    if (deviceWidth <= 0 || deviceHeight <= 0) {
        return;
    }
    window.wantedWidth = deviceWidth;
    window.wantedHeight = deviceHeight;
    window.resizePending = true;
}

// 0 a press, 1 a release, 2 a move, 3 the browser took the pointer away;
// positions in CSS pixels, so that a drag turns the view alike at any
// pixel ratio.
EMSCRIPTEN_KEEPALIVE void saucersPointer(int action, int button, int x, int y) {
    if (window.ended) {
        return;
    }
    window.pointerX = x;
    window.pointerY = y;
    const unsigned bit = button >= 0 && button < 3 ? 1u << button : 0u;
    if (action == 0) {
        playerArrived();
    }
    if (action == 0 && bit && !(window.buttonsDown & bit)) {
        window.buttonsDown |= bit;
        if (callbacks.mouse) {
            callbacks.mouse(button, GLUT_DOWN, x, y);
        }
    } else if (action == 1 || action == 3) {
        for (int b = 0; b < 3; ++b) {
            const bool released = action == 3 || b == button;
            if (released && (window.buttonsDown & (1u << b))) {
                window.buttonsDown &= ~(1u << b);
                if (callbacks.mouse) {
                    callbacks.mouse(b, GLUT_UP, x, y);
                }
            }
        }
    } else if (action == 2 && window.buttonsDown && callbacks.motion) {
        callbacks.motion(x, y);
    }
}

// The page's on-screen buttons and gamepads: `down` 1 when a holder takes
// the control, 0 when it lets go; -1 lets go of every control.
EMSCRIPTEN_KEEPALIVE void saucersHoldControl(int control, int down, double nowMs) {
    if (down < 0) {
        releaseAll(heldControls);
        return;
    }
    if (window.ended || control < 0 || control >= controlCount) {
        return;
    }
    const Control which = static_cast<Control>(control);
    if (down) {
        playerArrived();
    }
    if (!down) {
        releaseControl(heldControls, which);
    } else if (holdControl(heldControls, which, nowMs) && gameTakesKeys(playState())) {
        pressGameKey(keyFor(which));
    }
}

// page_controls.js's gamepads through the shared mapping (pad_reading.h).
EMSCRIPTEN_KEEPALIVE int saucersPadControls(int buttons, float leftX, float rightX, float trigger, int tilt) {
    return support::padControlBits(buttons, leftX, rightX, trigger, tilt);
}

// Escape ended the game: the page has stopped its frames; keys and the
// pointer stop here.
EMSCRIPTEN_KEEPALIVE void saucersEnded() { window.ended = true; }

}  // extern "C"
