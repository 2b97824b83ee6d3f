// A window manager that knows _NET_WM_STATE_FULLSCREEN is asked for it,
// plainly on or off by each press, so that presses faster than it answers
// are never lost. Where none answers (none ran, or it exited or died) the
// window is moved and sized here, to the screen as it is now and back. The
// size and place to come back to are kept either way, for a window manager
// that dies while the window fills the screen.
#include "support/x11/fullscreen.h"

#include <GL/glx.h>
#include <X11/Xatom.h>

#include "support/view/view.h"
#include "support/x11/window_manager.h"

namespace support {

namespace {

struct Fullscreen {
    bool on = false;
    bool byManager = false;
    bool placeKnown = false;
    WindowPlace before;
};

Fullscreen fullscreen;

// The window's own area, where it stands on the screen.
WindowPlace placeOf(Display* display, Window window) {
    Window root = None;
    int x = 0;
    int y = 0;
    unsigned int width = 0;
    unsigned int height = 0;
    unsigned int border = 0;
    unsigned int depth = 0;
    XGetGeometry(display, window, &root, &x, &y, &width, &height, &border, &depth);
    Window child = None;
    XTranslateCoordinates(display, window, root, 0, 0, &x, &y, &child);
    return {x, y, static_cast<int>(width), static_cast<int>(height)};
}

bool coversScreen(const WindowPlace& window, const WindowPlace& screen) {
    return (window.width >= screen.width && window.height >= screen.height) ||
           (window.x <= 0 && window.y <= 0 && window.x + window.width >= screen.width &&
            window.y + window.height >= screen.height);
}

bool stateSaysFullscreen(Display* display, Window window) {
    const Atom fullscreenState = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    bool found = false;
    if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_STATE", False), 0, 64, False, XA_ATOM,
                           &type, &format, &count, &after, &data) == Success &&
        data && format == 32) {
        const long* atoms = reinterpret_cast<const long*>(data);
        for (unsigned long i = 0; i < count && !found; ++i) {
            found = static_cast<Atom>(atoms[i]) == fullscreenState;
        }
    }
    if (data) {
        XFree(data);
    }
    return found;
}

void askManager(Display* display, Window window, bool on) {
    constexpr long remove = 0;
    constexpr long add = 1;
    constexpr long fromApplication = 1;
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = window;
    request.xclient.message_type = XInternAtom(display, "_NET_WM_STATE", False);
    request.xclient.format = 32;
    request.xclient.data.l[0] = on ? add : remove;
    request.xclient.data.l[1] = static_cast<long>(XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False));
    request.xclient.data.l[3] = fromApplication;
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &request);
}

void place(Display* display, Window window, const WindowPlace& to) {
    XMoveResizeWindow(display, window, to.x, to.y, static_cast<unsigned int>(to.width),
                      static_cast<unsigned int>(to.height));
}

// The place to come back to: the window's, unless a window manager is still
// answering an earlier press (the window fills the screen, or is on its
// way), and then the one kept from before. Read with the server held, so
// that size and place are of one moment.
void notePlace(Display* display, Window window, bool manager) {
    XGrabServer(display);
    const WindowPlace now = placeOf(display, window);
    const bool managerFullscreen = manager && stateSaysFullscreen(display, window);
    const WindowPlace screen = screenNow(display);
    XUngrabServer(display);
    if (!fullscreen.placeKnown || (!managerFullscreen && !coversScreen(now, screen))) {
        fullscreen.before = now;
        fullscreen.placeKnown = true;
    }
}

}  // namespace

// With no window manager the window is read as it is now: one that exited
// may have put it back.
void toggleFullscreen() {
    Display* display = glXGetCurrentDisplay();
    const Window window = glXGetCurrentDrawable();
    if (!display || !window) {
        return;
    }
    const bool manager = windowManagerSupports(display, "_NET_WM_STATE_FULLSCREEN");
    const bool on = manager ? fullscreen.on
                            : fullscreen.on && coversScreen(placeOf(display, window), screenNow(display));
    if (!on) {
        notePlace(display, window, manager);
        fullscreen.byManager = manager;
        if (manager) {
            askManager(display, window, true);
        } else {
            place(display, window, screenNow(display));
        }
    } else if (manager) {
        askManager(display, window, false);
        if (!fullscreen.byManager) {
            place(display, window, fullscreen.before);
        }
    } else {
        place(display, window, fullscreen.before);
    }
    fullscreen.on = !on;
    XFlush(display);
}

}  // namespace support
