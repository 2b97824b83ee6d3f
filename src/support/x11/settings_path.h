// Where the player's settings file is on Linux. Internal to the x11 room.
#pragma once

#include <string>

namespace support {

// $XDG_CONFIG_HOME/saucers/settings.conf, or ~/.config/saucers/settings.conf
// where that is unset or not an absolute path; empty without a home.
std::string settingsFilePath(const char* configHome, const char* home);

}  // namespace support
