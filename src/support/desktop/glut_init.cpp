// freeglut's start opens the display and reads from it what the window
// manager announces; the display's name is noted on the way in. A window
// manager that exited or died leaves the root naming its window, which is
// gone: freeglut's read of it fails, and freeglut ends the process on any
// failed read. During its start such a read is a property that is not there.
#include "support/desktop/glut_init.h"

#include <dlfcn.h>

#include <cstring>
#include <string>

#include <X11/Xlib.h>

#include "support/desktop/window_manager.h"

namespace {

std::string displayName;
bool starting = false;

using GetWindowPropertyFunction = int (*)(Display*, Window, Atom, long, long, Bool, Atom, Atom*, int*,
                                          unsigned long*, unsigned long*, unsigned char**);

void noteDisplayName(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "-display") == 0) {
            displayName = argv[i + 1];
        }
    }
}

}  // namespace

namespace support {

const char* displayAsked() { return displayName.empty() ? nullptr : displayName.c_str(); }

}  // namespace support

// Stands in for freeglut's, which the game calls first of all.
extern "C" void glutInit(int* argc, char** argv) {
    static const auto init = reinterpret_cast<void (*)(int*, char**)>(dlsym(RTLD_NEXT, "glutInit"));
    if (argc && argv) {
        noteDisplayName(*argc, argv);
    }
    support::tolerateGoneWindows();
    starting = true;
    if (init) {
        init(argc, argv);
    }
    starting = false;
}

// Stands in for Xlib's, for freeglut's start.
extern "C" int XGetWindowProperty(Display* display, Window window, Atom property, long offset, long length,
                                  Bool remove, Atom type, Atom* typeFound, int* format, unsigned long* count,
                                  unsigned long* after, unsigned char** data) {
    static const auto read = reinterpret_cast<GetWindowPropertyFunction>(dlsym(RTLD_NEXT, "XGetWindowProperty"));
    const unsigned long gone = support::goneWindowsRead();
    const int status =
        read ? read(display, window, property, offset, length, remove, type, typeFound, format, count, after, data)
             : BadImplementation;
    if (status == Success || !starting || support::goneWindowsRead() == gone) {
        return status;
    }
    *typeFound = None;
    *format = 0;
    *count = 0;
    *after = 0;
    *data = nullptr;
    return Success;
}
