// The Windows window: its size and place from -geometry or the usual size
// scaled by the monitor's DPI, held to the monitor's work area, then GL set
// up as on Linux.
#include <GL/glut.h>

#include "support/controls/controls.h"
#include "support/native/native.h"
#include "support/support.h"
#include "support/view/view.h"
#include "support/windows/command_line.h"
#include "support/windows/dpi.h"
#include "support/windows/glut_window.h"
#include "support/windows/wgl.h"

namespace support {

namespace {

struct Frame {
    int width = 0;  // what the frame adds to the client area
    int height = 0;
    int left = 0;  // the client's offset inside it
    int top = 0;
};

Frame frameAround(UINT dpi) {
    RECT outer{0, 0, 0, 0};
    adjustForDpi(outer, framedStyle, framedExStyle, dpi);
    return {outer.right - outer.left, outer.bottom - outer.top, -outer.left, -outer.top};
}

WindowRequest placeWindow() {
    const Screen screen = screenForWindow(askedGeometry().xGiven, askedGeometry().x, askedGeometry().y);
    const Frame frame = frameAround(screen.dpi);
    const int areaWidth = screen.work.right - screen.work.left;
    const int areaHeight = screen.work.bottom - screen.work.top;
    const int clientWidth = areaWidth - frame.width;
    const int clientHeight = areaHeight - frame.height;
    const AskedGeometry asked = placeOnScreen(askedGeometry(), areaWidth, areaHeight);
    const bool placed = asked.x >= 0 || asked.y >= 0;
    const WindowPlace fitted =
        fitWindow(clientWidth, clientHeight, {asked.x, asked.y, asked.width, asked.height}, screen.dpi / 96.0);
    WindowRequest request;
    request.dpi = screen.dpi;
    request.width = fitted.width;
    request.height = fitted.height;
    // With no place asked, the window stands in the middle of the work area.
    request.x = screen.work.left + (placed ? fitted.x : (clientWidth - fitted.width) / 2);
    request.y = screen.work.top + (placed ? fitted.y : (clientHeight - fitted.height) / 2);
    return request;
}

}  // namespace

// Windows' GL drivers take nothing from the environment before the context.
void prepareRenderer() {}

void init() {
    loadPlayerControls();
    WindowRequest request = placeWindow();
    request.multisample = multisamplingWanted(probeAcceleration);
    if (!createGlutWindow(request, windowTitle)) {
        return;
    }
    glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, GL_TRUE);
    // The objects are drawn under non-uniform scaling.
    glEnable(GL_NORMALIZE);
    glShadeModel(GL_SMOOTH);
    prepareScene(glutGet(GLUT_WINDOW_WIDTH), glutGet(GLUT_WINDOW_HEIGHT));
}

}  // namespace support
