// What the renderer is, as far as can be told before the window exists.
// Internal to the x11 room.
#pragma once

#include "support/controls/controls.h"

namespace support {

// What the environment and one plain X round trip say about the renderer
// before GLX is touched. A Mesa client on a server without DRI3 or DRI2
// (Xvfb, most remote X) can only render in software.
struct RendererHints {
    const char* alwaysSoftware;  // LIBGL_ALWAYS_SOFTWARE
    const char* alwaysIndirect;  // LIBGL_ALWAYS_INDIRECT
    bool serverHasDri;           // the DRI3 or DRI2 extension
    bool serverHasVendorGlx;     // a vendor's own GLX (NV-GLX), which ignores Mesa's variables
};

// software where the hints settle it, otherwise unknown: ask GLX.
Acceleration accelerationFromHints(const RendererHints& hints);

// The hints of the X display named by DISPLAY, then, only where they leave it
// open, GLX_MESA_query_renderer without making a context; unknown where that
// extension is missing. Asked once; later calls give the same answer.
Acceleration probeAcceleration();

}  // namespace support
