// The player's own settings, as plain "name = value" lines: keys for each
// action ("left = a, j"), "sound = off" and "speed = 75". The desktop reads
// them from a file, the page from the browser's storage. Plain code.
#pragma once

#include <string>
#include <vector>

#include "support/key_bindings.h"
#include "support/settings.h"

namespace support {

struct PlayerSettings {
    KeyBindings keys = defaultBindings();
    Switch sound = Switch::unset;
    int speedPercent = 0;  // 0: not set
};

struct SettingsRead {
    PlayerSettings settings;
    // One line for each line not understood, naming `source`, the line's
    // number and what was wrong; such a line changes nothing.
    std::vector<std::string> problems;
};

// An action named on any line starts from no keys, so that keys can change
// places; a line giving a key that another action keeps (or Escape, or
// F11) is refused whole. An action left with no key gets back those of its
// own that are still free. '#' starts a comment.
SettingsRead settingsFromText(const std::string& text, const std::string& source);

// The file at `path`; missing, the defaults and no problem.
SettingsRead settingsFromFile(const std::string& path);

// Settings as lines settingsFromText reads back the same.
std::string settingsText(const PlayerSettings& settings);

}  // namespace support
