// Does to a window what a reparenting window manager does: puts it in a
// frame of its own, a border around it and a title bar above, and leaves
// the keyboard focus to whatever window the pointer is in (PointerRoot), as
// focus-follows-mouse setups do. Prints "framed" once done, then runs until
// killed; the window goes back to the root then (the save-set).
#include <cstdio>
#include <cstdlib>

#include <X11/Xlib.h>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s WINDOW-ID\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "%s: cannot open display\n", argv[0]);
        return 1;
    }
    const Window window = std::strtoul(argv[1], nullptr, 0);
    constexpr int border = 8;
    constexpr int title = 24;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes)) {
        return 1;
    }
    const Window frame = XCreateSimpleWindow(
        display, DefaultRootWindow(display), attributes.x, attributes.y,
        static_cast<unsigned int>(attributes.width + 2 * border),
        static_cast<unsigned int>(attributes.height + title + border), 0, 0,
        WhitePixel(display, DefaultScreen(display)));
    XAddToSaveSet(display, window);
    XReparentWindow(display, window, frame, border, title);
    XMapWindow(display, frame);
    XMapWindow(display, window);
    XSetInputFocus(display, PointerRoot, RevertToPointerRoot, CurrentTime);
    XSync(display, False);
    Window focus = None;
    int revert = 0;
    XGetInputFocus(display, &focus, &revert);
    if (focus != PointerRoot) {
        std::fprintf(stderr, "%s: the focus is 0x%lx, not PointerRoot\n", argv[0], focus);
        return 1;
    }
    std::printf("framed\n");
    std::fflush(stdout);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
    }
}
