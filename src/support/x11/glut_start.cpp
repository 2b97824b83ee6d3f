// freeglut's start opens the display and reads from it what the window
// manager announces; the display's name is noted on the way in. A window
// manager that exited or died leaves the root naming its window, which is
// gone: freeglut's read of it fails, and freeglut ends the process on any
// failed read. During its start such a read is a property that is not
// there (xlib_hooks.cpp). The game's glutInit reaches __wrap_glutInit (the
// link's --wrap); __real_glutInit is freeglut's.
#include "support/x11/glut_start.h"

#include <cstring>
#include <string>

#include "support/x11/window_manager.h"

namespace {

std::string displayName;
bool starting = false;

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

bool glutStarting() { return starting; }

}  // namespace support

extern "C" void __real_glutInit(int* argc, char** argv);

// The game calls this first of all.
extern "C" void __wrap_glutInit(int* argc, char** argv) {
    if (argc && argv) {
        noteDisplayName(*argc, argv);
    }
    support::tolerateGoneWindows();
    starting = true;
    __real_glutInit(argc, argv);
    starting = false;
}
