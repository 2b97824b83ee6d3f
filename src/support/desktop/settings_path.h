// Where the player's settings file is on this platform. Internal to the
// desktop support layer.
#pragma once

#include <string>

namespace support {

// $XDG_CONFIG_HOME/saucers/settings.conf, or ~/.config/saucers/settings.conf
// where that is unset or not an absolute path; empty without a home.
std::string settingsFilePath(const char* configHome, const char* home);

// This platform's: the above from the environment on Linux, and
// %APPDATA%\saucers\settings.conf on Windows (windows/settings_path.cpp).
std::string playerSettingsPath();

}  // namespace support
