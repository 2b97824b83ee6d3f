// The player's settings as the browser keeps them, as the settings file's
// lines: read at start, and again before each change so that what another
// tab changed meanwhile is kept, then written whole. Internal to the web
// room.
#pragma once

#include <string>

#include "support/controls/controls.h"

namespace support::web {

struct KeptSettings {
    // False when nothing is kept, or the browser keeps nothing for the page.
    bool found = false;
    // What was kept, but for the keys the browser keeps (keys.h), which are
    // left out; one problem line for each value left out.
    SettingsRead read;
};

KeptSettings readKeptSettings();

void keepSettings(const PlayerSettings& settings);

// A problem line as the page shows it under the field: "line 3: speed is
// 100, 75 or 50, not "60"".
std::string shownProblem(const std::string& problem);

}  // namespace support::web
