// The player's settings file on Windows: %APPDATA%\saucers\settings.conf,
// where Windows keeps a user's roaming application settings.
#include "support/desktop/settings_path.h"

#include <cstdlib>

namespace support {

std::string playerSettingsPath() {
    const char* appData = std::getenv("APPDATA");
    if (!appData || appData[0] == '\0') {
        return {};
    }
    return appData + std::string("\\saucers\\settings.conf");
}

}  // namespace support
