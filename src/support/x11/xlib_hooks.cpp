// Three of Xlib's functions, defined again here. freeglut calls them from
// inside its own library, where the link's --wrap (which takes the GLUT
// calls) cannot reach: a definition in the program comes before Xlib's for
// every caller, and forwards to Xlib's own, found after it.
//   XLookupString: freeglut reads every key event through it; the key's X
//     name is noted for the bindings (key_events.cpp).
//   XMapWindow: freeglut maps its window inside glutCreateWindow; the window
//     is identified before the window manager first sees it
//     (window_identity.cpp).
//   XGetWindowProperty: during freeglut's start, a read of a window that has
//     gone (a window manager that exited) is a property that is not there,
//     not a failure that freeglut would end the process on (glut_start.cpp).
#include <dlfcn.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "support/x11/glut_start.h"
#include "support/x11/key_events.h"
#include "support/x11/window_identity.h"
#include "support/x11/window_manager.h"

namespace {

template <typename Function>
Function xlibOwn(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

using LookupFunction = int (*)(XKeyEvent*, char*, int, KeySym*, XComposeStatus*);
using MapWindowFunction = int (*)(Display*, Window);
using GetWindowPropertyFunction = int (*)(Display*, Window, Atom, long, long, Bool, Atom, Atom*, int*,
                                          unsigned long*, unsigned long*, unsigned char**);

}  // namespace

extern "C" int XLookupString(XKeyEvent* event, char* buffer, int bytes, KeySym* keysym, XComposeStatus* status) {
    static const auto lookup = xlibOwn<LookupFunction>("XLookupString");
    if (!lookup) {
        return 0;
    }
    KeySym own = NoSymbol;
    KeySym* symbol = keysym ? keysym : &own;
    const int length = lookup(event, buffer, bytes, symbol, status);
    support::noteKeyEvent(event, *symbol);
    return length;
}

extern "C" int XMapWindow(Display* display, Window window) {
    static const auto mapWindow = xlibOwn<MapWindowFunction>("XMapWindow");
    support::identifyIfNext(display, window);
    return mapWindow ? mapWindow(display, window) : 0;
}

extern "C" int XGetWindowProperty(Display* display, Window window, Atom property, long offset, long length,
                                  Bool remove, Atom type, Atom* typeFound, int* format, unsigned long* count,
                                  unsigned long* after, unsigned char** data) {
    static const auto read = xlibOwn<GetWindowPropertyFunction>("XGetWindowProperty");
    const unsigned long gone = support::goneWindowsRead();
    const int status =
        read ? read(display, window, property, offset, length, remove, type, typeFound, format, count, after, data)
             : BadImplementation;
    if (status == Success || !support::glutStarting() || support::goneWindowsRead() == gone) {
        return status;
    }
    *typeFound = None;
    *format = 0;
    *count = 0;
    *after = 0;
    *data = nullptr;
    return Success;
}
