#include "support/x11/window_identity.h"

#include <vector>

#include <GL/glx.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include "support/x11/window_icons.h"

namespace support {

namespace {

// Docks and task switchers match a window to its desktop entry by class:
// the class is the entry's file name, which also names it in StartupWMClass.
char instanceName[] = "saucers";
char className[] = "io.github.saucers.Saucers";

bool identifyOnMap = false;
Window identifiedWindow = None;

void setClass(Display* display, Window window) {
    XClassHint hint;
    hint.res_name = instanceName;
    hint.res_class = className;
    XSetClassHint(display, window, &hint);
}

// Each size in turn: width, height, then its pixels. Xlib takes 32-bit
// property data as an array of long, whatever the width of a long.
void setIcon(Display* display, Window window) {
    std::vector<unsigned long> data;
    for (int i = 0; i < windowIconCount; ++i) {
        const WindowIcon& icon = windowIcons[i];
        data.push_back(static_cast<unsigned long>(icon.width));
        data.push_back(static_cast<unsigned long>(icon.height));
        data.insert(data.end(), icon.argb, icon.argb + icon.width * icon.height);
    }
    const Atom property = XInternAtom(display, "_NET_WM_ICON", False);
    XChangeProperty(display, window, property, XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(data.data()), static_cast<int>(data.size()));
}

void identify(Display* display, Window window) {
    setClass(display, window);
    setIcon(display, window);
    identifiedWindow = window;
}

}  // namespace

void identifyNextWindow() {
    identifyOnMap = true;
}

void identifyIfNext(Display* display, Window window) {
    if (identifyOnMap) {
        identifyOnMap = false;
        identify(display, window);
    }
}

void announceIdentity() {
    identifyOnMap = false;
    Display* display = glXGetCurrentDisplay();
    const GLXDrawable window = glXGetCurrentDrawable();
    if (!display || !window || window == identifiedWindow) {
        return;
    }
    identify(display, window);
    XFlush(display);
}

}  // namespace support
