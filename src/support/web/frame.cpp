// The browser's frame loop. The browser calls the display once per frame of
// its own, at the display's rate, and Emscripten's GLUT would call the idle
// function from a timer at its own pace: so the idle function is kept here
// and called after the swap when the step hold says a step is due.
#include <emscripten/emscripten.h>

#include <GL/glut.h>

#include "support/web/frame_text.h"
#include "support/web/step_hold.h"

namespace {

void (*gameStep)() = nullptr;
support::StepHold stepHold;

}  // namespace

extern "C" {

// In the page's text_overlay.js.
void saucersShowFrame(const char* text, float left, float baseline, float red, float green, float blue, bool stepped);

void glutIdleFunc(void (*step)()) { gameStep = step; }

// After the frame, as in freeglut's loop, where the idle call follows the display.
void glutSwapBuffers() {
    const bool step = gameStep && support::stepDue(stepHold, emscripten_get_now());
    const support::FrameText& text = support::frameText();
    saucersShowFrame(text.text, text.left, text.baseline, text.color[0], text.color[1], text.color[2], step);
    if (step) {
        gameStep();
    }
}

}  // extern "C"
