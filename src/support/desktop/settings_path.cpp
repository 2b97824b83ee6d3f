/*
 * Builds the settings file's path from the environment, the configuration folder first and then
 * the home folder.
 */
#include "support/desktop/settings_path.h"

#include <cstdlib>

namespace support {

namespace {

constexpr const char* fileInFolder = "/saucers/settings.conf";

}  // namespace

std::string settingsFilePath(const char* configHome, const char* home) {
    if (configHome && configHome[0] == '/') {
        return configHome + std::string(fileInFolder);
    }
    // An empty home would otherwise give /.config/saucers/settings.conf, at the file system's
    // root.
    if (home && home[0] != '\0') {
        return home + std::string("/.config") + fileInFolder;
    }
    return {};
}

std::string playerSettingsPath() { return settingsFilePath(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME")); }

}  // namespace support
