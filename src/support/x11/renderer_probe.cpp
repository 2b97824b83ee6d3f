#include <cstdlib>
#include <cstring>
#include <strings.h>

#include <GL/glx.h>
#include <GL/glxext.h>

#include "support/x11/renderer_probe.h"

namespace support {

namespace {

// Mesa's reading of a yes-or-no variable.
bool mesaTrue(const char* value) {
    return value && (std::strcmp(value, "1") == 0 || strcasecmp(value, "true") == 0 || strcasecmp(value, "yes") == 0 ||
                     strcasecmp(value, "y") == 0);
}

bool hasExtension(Display* display, const char* name) {
    int opcode = 0;
    int event = 0;
    int error = 0;
    return XQueryExtension(display, name, &opcode, &event, &error) != 0;
}

// Costs tens of milliseconds: Mesa sets up GLX on this connection as it will
// again on freeglut's.
Acceleration askGlx(Display* display) {
    const int screen = DefaultScreen(display);
    const char* extensions = glXQueryExtensionsString(display, screen);
    if (!extensions || !std::strstr(extensions, "GLX_MESA_query_renderer")) {
        return Acceleration::unknown;
    }
    const auto query = reinterpret_cast<PFNGLXQUERYRENDERERINTEGERMESAPROC>(
        glXGetProcAddressARB(reinterpret_cast<const GLubyte*>("glXQueryRendererIntegerMESA")));
    unsigned int accelerated = 0;
    if (!query || !query(display, screen, 0, GLX_RENDERER_ACCELERATED_MESA, &accelerated)) {
        return Acceleration::unknown;
    }
    return accelerated ? Acceleration::accelerated : Acceleration::software;
}

}  // namespace

Acceleration accelerationFromHints(const RendererHints& hints) {
    // Indirect rendering draws on the server's renderer, whatever it is.
    if (mesaTrue(hints.alwaysIndirect) || hints.serverHasVendorGlx) {
        return Acceleration::unknown;
    }
    if (mesaTrue(hints.alwaysSoftware) || !hints.serverHasDri) {
        return Acceleration::software;
    }
    return Acceleration::unknown;
}

namespace {

Acceleration askRenderer() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        return Acceleration::unknown;
    }
    const RendererHints hints{std::getenv("LIBGL_ALWAYS_SOFTWARE"), std::getenv("LIBGL_ALWAYS_INDIRECT"),
                              hasExtension(display, "DRI3") || hasExtension(display, "DRI2"),
                              hasExtension(display, "NV-GLX")};
    const Acceleration told = accelerationFromHints(hints);
    if (told != Acceleration::unknown) {
        XCloseDisplay(display);
        return told;
    }
    // Left open: closing a connection after GLX has set up its screen made
    // the next connection to the same server fail in Mesa.
    return askGlx(display);
}

}  // namespace

Acceleration probeAcceleration() {
    static const Acceleration answer = askRenderer();
    return answer;
}

}  // namespace support
