// Covers the whole screen with a black window that no window manager
// handles, as a screen locker does, and prints "covered" once it is mapped.
// Runs until killed; the server then destroys the window.
#include <cstdio>

#include <X11/Xlib.h>

int main(int, char** argv) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "%s: cannot open display\n", argv[0]);
        return 1;
    }
    const int screen = DefaultScreen(display);
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    attributes.background_pixel = BlackPixel(display, screen);
    attributes.event_mask = StructureNotifyMask;
    const Window cover = XCreateWindow(display, RootWindow(display, screen), 0, 0,
                                       static_cast<unsigned int>(DisplayWidth(display, screen)),
                                       static_cast<unsigned int>(DisplayHeight(display, screen)), 0,
                                       CopyFromParent, InputOutput, CopyFromParent,
                                       CWOverrideRedirect | CWBackPixel | CWEventMask, &attributes);
    XMapRaised(display, cover);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify && event.xmap.window == cover) {
            std::printf("covered\n");
            std::fflush(stdout);
        }
    }
}
