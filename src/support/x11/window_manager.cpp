#include "support/x11/window_manager.h"

#include <poll.h>

#include <algorithm>
#include <chrono>

#include <X11/Xatom.h>
#include <X11/Xproto.h>

namespace support {

namespace {

XErrorHandler xlibHandler = nullptr;
unsigned long goneWindows = 0;

int passGoneWindows(Display* display, XErrorEvent* error) {
    if (error->error_code == BadWindow && error->request_code == X_GetProperty) {
        ++goneWindows;
        return 0;
    }
    return xlibHandler ? xlibHandler(display, error) : 0;
}

// Up to `most` 32-bit items of a property, as Xlib gives them: in longs.
int readLongs(Display* display, Window window, const char* name, Atom type, long* into, int most) {
    Atom gotType = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    int got = 0;
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, most, False, type, &gotType, &format,
                           &count, &after, &data) == Success &&
        data && format == 32 && gotType == type) {
        got = static_cast<int>(std::min<unsigned long>(count, static_cast<unsigned long>(most)));
        std::copy_n(reinterpret_cast<const long*>(data), got, into);
    }
    if (data) {
        XFree(data);
    }
    return got;
}

Window checkWindow(Display* display, Window window) {
    long named = 0;
    return readLongs(display, window, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW, &named, 1) == 1
               ? static_cast<Window>(named)
               : None;
}

// A window manager that offers to tell sets the frame of a window not yet
// mapped when asked; one that does not answer within this is taken to put
// none around it.
constexpr std::chrono::milliseconds frameWait{500};

bool framePropertySet(Display* display, Window window, Atom property) {
    XEvent event;
    while (XCheckTypedWindowEvent(display, window, PropertyNotify, &event)) {
        if (event.xproperty.atom == property) {
            return true;
        }
    }
    return false;
}

FrameExtents askFrameExtents(Display* display) {
    const Window root = DefaultRootWindow(display);
    const Window probe = XCreateSimpleWindow(display, root, 0, 0, 1, 1, 0, 0, 0);
    const Atom extents = XInternAtom(display, "_NET_FRAME_EXTENTS", False);
    XSelectInput(display, probe, PropertyChangeMask);
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = probe;
    request.xclient.message_type = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
    request.xclient.format = 32;
    XSendEvent(display, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &request);
    XFlush(display);
    const auto until = std::chrono::steady_clock::now() + frameWait;
    bool set = false;
    while (!(set = framePropertySet(display, probe, extents))) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            break;
        }
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, static_cast<int>(left.count()));
        XEventsQueued(display, QueuedAfterReading);
    }
    long sides[4] = {};
    FrameExtents frame;
    if (set && readLongs(display, probe, "_NET_FRAME_EXTENTS", XA_CARDINAL, sides, 4) == 4) {
        frame = {static_cast<int>(sides[0]), static_cast<int>(sides[1]), static_cast<int>(sides[2]),
                 static_cast<int>(sides[3])};
    }
    XDestroyWindow(display, probe);
    XFlush(display);
    return frame;
}

WindowPlace workArea(Display* display, WindowPlace screen) {
    const Window root = DefaultRootWindow(display);
    long desktop = 0;
    readLongs(display, root, "_NET_CURRENT_DESKTOP", XA_CARDINAL, &desktop, 1);
    constexpr int mostDesktops = 64;
    long areas[4 * mostDesktops] = {};
    const int count = readLongs(display, root, "_NET_WORKAREA", XA_CARDINAL, areas, 4 * mostDesktops);
    if (desktop < 0 || 4 * desktop + 4 > count) {
        desktop = 0;
    }
    if (count < 4 * desktop + 4) {
        return screen;
    }
    const long* area = areas + 4 * desktop;
    // Held to the screen: a stale area may outlast a smaller screen.
    const long x0 = std::clamp<long>(area[0], 0, screen.width - 1);
    const long y0 = std::clamp<long>(area[1], 0, screen.height - 1);
    const long x1 = std::clamp<long>(area[0] + area[2], x0 + 1, screen.width);
    const long y1 = std::clamp<long>(area[1] + area[3], y0 + 1, screen.height);
    return {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0), static_cast<int>(y1 - y0)};
}

}  // namespace

void tolerateGoneWindows() {
    const XErrorHandler previous = XSetErrorHandler(passGoneWindows);
    if (previous != passGoneWindows) {
        xlibHandler = previous;
    }
}

unsigned long goneWindowsRead() { return goneWindows; }

bool windowManagerAnswers(Display* display) {
    const Window named = checkWindow(display, DefaultRootWindow(display));
    return named != None && checkWindow(display, named) == named;
}

bool windowManagerSupports(Display* display, const char* hint) {
    if (!windowManagerAnswers(display)) {
        return false;
    }
    constexpr int mostHints = 1024;
    long hints[mostHints];
    const int count = readLongs(display, DefaultRootWindow(display), "_NET_SUPPORTED", XA_ATOM, hints, mostHints);
    const Atom wanted = XInternAtom(display, hint, False);
    return std::find(hints, hints + count, static_cast<long>(wanted)) != hints + count;
}

WindowPlace screenNow(Display* display) {
    Window root = None;
    int x = 0;
    int y = 0;
    unsigned int width = 0;
    unsigned int height = 0;
    unsigned int border = 0;
    unsigned int depth = 0;
    XGetGeometry(display, DefaultRootWindow(display), &root, &x, &y, &width, &height, &border, &depth);
    return {0, 0, static_cast<int>(width), static_cast<int>(height)};
}

Desk deskForNewWindow(Display* display) {
    const WindowPlace screen = screenNow(display);
    if (!windowManagerAnswers(display) || screen.width <= 0 || screen.height <= 0) {
        return {screen, {}};
    }
    Desk desk{workArea(display, screen), {}};
    if (windowManagerSupports(display, "_NET_REQUEST_FRAME_EXTENTS")) {
        desk.frame = askFrameExtents(display);
    }
    return desk;
}

}  // namespace support
