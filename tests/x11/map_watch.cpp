// A stand-in window manager: it takes over map requests on the default
// screen and, for each, prints what a window manager reads at that moment,
// "INSTANCE CLASS ICON-LENGTH" ("- -" without WM_CLASS; the length of
// _NET_WM_ICON in 32-bit values), before it maps the window. Configure
// requests pass through unchanged. Runs until killed; "ready" once in charge.
#include <cstdio>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

unsigned long propertyLength(Display* display, Window window, Atom property) {
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long bytesAfter = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(display, window, property, 0, 0, False, AnyPropertyType, &type, &format, &items, &bytesAfter,
                       &data);
    if (data) {
        XFree(data);
    }
    return bytesAfter / 4;
}

void reportAndMap(Display* display, Window window, Atom icon) {
    XClassHint hint{};
    if (XGetClassHint(display, window, &hint)) {
        std::printf("%s %s", hint.res_name, hint.res_class);
        XFree(hint.res_name);
        XFree(hint.res_class);
    } else {
        std::printf("- -");
    }
    std::printf(" %lu\n", propertyLength(display, window, icon));
    std::fflush(stdout);
    XMapWindow(display, window);
}

void passOn(Display* display, const XConfigureRequestEvent& request) {
    XWindowChanges changes{};
    changes.x = request.x;
    changes.y = request.y;
    changes.width = request.width;
    changes.height = request.height;
    changes.border_width = request.border_width;
    changes.sibling = request.above;
    changes.stack_mode = request.detail;
    XConfigureWindow(display, request.window, static_cast<unsigned int>(request.value_mask), &changes);
}

}  // namespace

int main(int, char** argv) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "%s: cannot open display\n", argv[0]);
        return 1;
    }
    // Another window manager would make this fail, and Xlib exit.
    XSelectInput(display, DefaultRootWindow(display), SubstructureRedirectMask);
    XSync(display, False);
    std::printf("ready\n");
    std::fflush(stdout);
    const Atom icon = XInternAtom(display, "_NET_WM_ICON", False);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapRequest) {
            reportAndMap(display, event.xmaprequest.window, icon);
        } else if (event.type == ConfigureRequest) {
            passOn(display, event.xconfigurerequest);
        }
    }
}
