#include "support/x11/settings_path.h"

#include <cstdlib>

#include "support/native/native.h"
#include "support/platform.h"

namespace support {

namespace {

constexpr const char* fileInFolder = "/saucers/settings.conf";

}  // namespace

std::string settingsFilePath(const char* configHome, const char* home) {
    if (configHome && configHome[0] == '/') {
        return configHome + std::string(fileInFolder);
    }
    if (home && home[0] != '\0') {
        return home + std::string("/.config") + fileInFolder;
    }
    return {};
}

SettingsRead readPlayerSettings() {
    const std::string path = settingsFilePath(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
    return path.empty() ? SettingsRead{} : settingsFromFile(path);
}

}  // namespace support
