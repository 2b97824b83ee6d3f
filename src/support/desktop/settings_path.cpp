#include "support/desktop/settings_path.h"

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

}  // namespace support
