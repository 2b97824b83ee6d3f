#include "support/x11/keyboard_focus.h"

#include <GL/glx.h>

namespace support {

namespace {

bool pointerIn(Display* display, Window window) {
    Window below = DefaultRootWindow(display);
    Window root = None;
    Window child = None;
    int rootX = 0;
    int rootY = 0;
    int x = 0;
    int y = 0;
    unsigned int buttons = 0;
    // Down from the root through the windows under the pointer.
    while (XQueryPointer(display, below, &root, &child, &rootX, &rootY, &x, &y, &buttons) && child != None) {
        if (child == window) {
            return true;
        }
        below = child;
    }
    return false;
}

}  // namespace

bool gameHasKeyboardFocus() {
    Display* display = glXGetCurrentDisplay();
    const Window window = glXGetCurrentDrawable();
    if (!display || !window) {
        return false;
    }
    Window focus = None;
    int revertTo = 0;
    XGetInputFocus(display, &focus, &revertTo);
    if (focus == window) {
        return true;
    }
    return focus == PointerRoot && pointerIn(display, window);
}

}  // namespace support
