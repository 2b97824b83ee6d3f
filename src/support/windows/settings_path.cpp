// The player's settings file on Windows: %APPDATA%\saucers\settings.conf,
// where Windows keeps a user's roaming application settings.
#include <cstdlib>
#include <string>

#include "support/platform.h"

namespace support {

SettingsRead readPlayerSettings() {
    const char* appData = std::getenv("APPDATA");
    if (!appData || appData[0] == '\0') {
        return {};
    }
    return settingsFromFile(appData + std::string("\\saucers\\settings.conf"));
}

}  // namespace support
