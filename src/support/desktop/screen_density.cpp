#include "support/desktop/screen_density.h"

#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include <X11/Xlib.h>
#include <X11/Xresource.h>

#include "support/settings.h"

namespace {

constexpr double plainDpi = 96.0;

// freeglut takes -display off the command line and keeps its connection to
// itself; the name is noted here on the way in.
std::string displayName;

void noteDisplayName(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "-display") == 0) {
            displayName = argv[i + 1];
        }
    }
}

}  // namespace

namespace support {

double densityFromXftDpi(const char* value) {
    const std::string trimmed = trimmedSetting(value);
    if (trimmed.empty()) {
        return 1.0;
    }
    char* end = nullptr;
    const double dpi = std::strtod(trimmed.c_str(), &end);
    // 120 gives 1.25, 192 gives 2 and 2000 is capped at 16; 72, "96dpi" and "inf" all give 1.
    if (*end != '\0' || !std::isfinite(dpi) || dpi <= plainDpi) {
        return 1.0;
    }
    return std::min(dpi / plainDpi, maxDensity);
}

double screenDensity() {
    Display* display = XOpenDisplay(displayName.empty() ? nullptr : displayName.c_str());
    if (!display) {
        return 1.0;
    }
    double density = 1.0;
    if (const char* resources = XResourceManagerString(display)) {
        XrmInitialize();
        XrmDatabase database = XrmGetStringDatabase(resources);
        char* type = nullptr;
        XrmValue value{};
        if (database && XrmGetResource(database, "Xft.dpi", "Xft.Dpi", &type, &value) && value.addr) {
            density = densityFromXftDpi(value.addr);
        }
        if (database) {
            XrmDestroyDatabase(database);
        }
    }
    XCloseDisplay(display);
    return density;
}

}  // namespace support

// Stands in for freeglut's, which the game calls first of all.
extern "C" void glutInit(int* argc, char** argv) {
    static const auto init = reinterpret_cast<void (*)(int*, char**)>(dlsym(RTLD_NEXT, "glutInit"));
    if (argc && argv) {
        noteDisplayName(*argc, argv);
    }
    if (init) {
        init(argc, argv);
    }
}
