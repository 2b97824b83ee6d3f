// Settings read from the environment, and the one way a bad one is reported.
// Every setting ignores spaces around its value.
#pragma once

#include <string>

namespace support {

// The value with the spaces (and tabs, newlines) around it taken off.
std::string trimmedSetting(const char* setting);

// An on/off setting: 1, on, yes, true or 0, off, no, false, in any case.
// Unset, empty or only spaces: unset.
enum class Switch { unset, on, off, malformed };
Switch switchFrom(const char* setting);

// Whether the renderer draws on graphics hardware, as far as can be told
// before a window exists.
enum class Acceleration { accelerated, software, unknown };

struct MultisampleChoice {
    bool multisample;
    bool malformed;  // the setting was set and was not an on/off word
};

// SAUCERS_MULTISAMPLE on or off decides; unset or malformed, the renderer
// does, asked through `probe` only then: a software rasterizer spends most
// of a frame on the extra samples, graphics hardware next to nothing, and an
// unknown renderer is taken for hardware.
MultisampleChoice chooseMultisampling(const char* setting, Acceleration (*probe)());

// SAUCERS_MULTISAMPLE as chooseMultisampling reads it. Reports a malformed
// value.
bool multisamplingWanted(Acceleration (*probe)());

// SAUCERS_SOUND: on unless switched off. Reports a malformed value.
bool soundWanted();

// The game's speed as a share of its 60 steps a second: 100, 75 or 50, an
// optional % after the number. Unset or not understood: 100, and *malformed
// says which.
constexpr int fullSpeed = 100;
int speedFrom(const char* setting, bool* malformed = nullptr);

// A value as the bad-setting line shows it: control characters escaped,
// cut with "..." past about 40 characters.
std::string shownSettingValue(const std::string& value);

// The line that tells a player their setting was not understood, e.g.
// "saucers: SAUCERS_FPS=fast is not understood; using the default, 60".
// The value is shown trimmed, with control characters escaped, and cut
// with "..." past about 40 characters, so that it stays one short line.
std::string badSettingLine(const char* variable, const char* value, const char* defaultUsed);

// Writes badSettingLine to stderr.
void reportBadSetting(const char* variable, const char* value, const char* defaultUsed);

}  // namespace support
