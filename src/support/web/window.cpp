// The browser's window: a WebGL canvas that fills the page's width, sharp at
// the screen's pixel ratio, antialiased where that is cheap.
#include <GL/glut.h>

#include "support/controls/controls.h"
#include "support/support.h"
#include "support/view/view.h"
#include "support/web/page.h"
#include "support/web/page_settings.h"

namespace support {

namespace {

// A software WebGL fills every pixel on the CPU; beyond this a frame costs
// more than the sharpness is worth.
constexpr double softwareMaxPixels = 2.5e6;

bool probedSoftware = false;

Acceleration probeWebGL() {
    probedSoftware = saucersProbeIsSoftware() != 0;
    return probedSoftware ? Acceleration::software : Acceleration::accelerated;
}

}  // namespace

// The browser starts its WebGL as it will: nothing to settle first.
void prepareRenderer() {}

// Lighting is always per vertex, normalized, with the viewer local, as the
// desktop sets it up: the browser's GL layer knows no other way.
void init() {
    web::loadPlayerControls();
    const unsigned int multisample = multisamplingWanted(probeWebGL) ? GLUT_MULTISAMPLE : 0;
    // Until the page has laid the canvas out: the desktop's usual size.
    const WindowPlace canvas = fitWindow(0, 0, WindowPlace{});
    glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGB | GLUT_DEPTH | multisample);
    glutInitWindowSize(canvas.width, canvas.height);
    if (!glutCreateWindow(windowTitle)) {
        return;
    }
    // Before the first frame, which gives the canvas its size on screen.
    if (probedSoftware || saucersContextIsSoftware()) {
        web::limitDrawingBuffer(softwareMaxPixels);
    }
    prepareScene(canvas.width, canvas.height);
}

}  // namespace support
