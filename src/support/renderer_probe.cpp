#include <cstring>

#include <GL/glx.h>
#include <GL/glxext.h>

#include "support/settings.h"

namespace support {

Acceleration probeAcceleration() {
    // Our own connection, left open: closing it after GLX has set up its
    // screen made the next connection to the same server fail in Mesa.
    static Display* display = XOpenDisplay(nullptr);
    if (!display) {
        return Acceleration::unknown;
    }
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

}  // namespace support
