// Settings read from the environment, and the one way a bad one is reported.
#pragma once

#include <string>

namespace support {

// Whether the renderer draws on graphics hardware, as far as can be told
// before a window exists.
enum class Acceleration { accelerated, software, unknown };

struct MultisampleChoice {
    bool multisample;
    bool malformed;  // the setting was neither empty, "on" nor "off"
};

// SAUCERS_MULTISAMPLE "on" or "off" decides; unset, empty or malformed, the
// renderer does, asked through `probe` only then: a software rasterizer
// spends most of a frame on the extra samples, graphics hardware next to
// nothing, and an unknown renderer is taken for hardware.
MultisampleChoice chooseMultisampling(const char* setting, Acceleration (*probe)());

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
// extension is missing.
Acceleration probeAcceleration();

// The line that tells a player their setting was not understood, e.g.
// "saucers: SAUCERS_FPS=fast is not understood; using the default, 60".
std::string badSettingLine(const char* variable, const char* value, const char* defaultUsed);

// Writes badSettingLine to stderr.
void reportBadSetting(const char* variable, const char* value, const char* defaultUsed);

}  // namespace support
