#include "support/native/native.h"

namespace support {

SettingsRead settingsFromFile(const std::string& path) {
    const FileStart file = readFileStart(path, largestSettingsFile + 1);
    switch (file.kind) {
        case FileKind::missing: return {};
        case FileKind::plain: return settingsFromFileBytes(file.bytes, path);
        case FileKind::folder: return settingsNotRead(path, "is a folder, not a settings file");
        case FileKind::other: return settingsNotRead(path, "is " + file.words + ", not a settings file");
        case FileKind::unreadable: break;
    }
    return settingsNotRead(path, "cannot be read (" + file.words + ")");
}

}  // namespace support
