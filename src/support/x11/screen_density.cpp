#include "support/x11/screen_density.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include <X11/Xlib.h>
#include <X11/Xresource.h>

#include "support/controls/controls.h"
#include "support/x11/glut_start.h"

namespace {

constexpr double plainDpi = 96.0;

}  // namespace

namespace support {

double densityFromXftDpi(const char* value) {
    const std::string trimmed = trimmedSetting(value);
    if (trimmed.empty()) {
        return 1.0;
    }
    char* end = nullptr;
    const double dpi = std::strtod(trimmed.c_str(), &end);
    if (*end != '\0' || !std::isfinite(dpi) || dpi <= plainDpi) {
        return 1.0;
    }
    return std::min(dpi / plainDpi, maxDensity);
}

double screenDensity() {
    Display* display = XOpenDisplay(displayAsked());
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
