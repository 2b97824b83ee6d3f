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

// The line that tells a player their setting was not understood, e.g.
// "saucers: SAUCERS_FPS=fast is not understood; using the default, 60".
std::string badSettingLine(const char* variable, const char* value, const char* defaultUsed);

// Writes badSettingLine to stderr.
void reportBadSetting(const char* variable, const char* value, const char* defaultUsed);

}  // namespace support
