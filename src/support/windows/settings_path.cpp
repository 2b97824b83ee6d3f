// The player's settings file on Windows: %APPDATA%\saucers\settings.conf,
// where Windows keeps a user's roaming application settings, found by its
// wide name. A program started from the Start menu has no stderr anyone
// reads: its lines about the file go to saucers.log beside it too, and the
// note on the field names that.
#include <cstdio>
#include <cstdlib>
#include <string>

#include <windows.h>

#include "support/native/native.h"
#include "support/platform.h"
#include "support/windows/wide_text.h"

namespace support {

namespace {

constexpr const char* logName = "saucers.log";

// Written afresh at each start, and taken away when there is nothing to say,
// so that it never tells of a file since put right.
bool keepLog(const std::string& folder, const std::vector<std::string>& lines) {
    const std::wstring path = wideFromUtf8(folder + "\\" + logName);
    if (lines.empty()) {
        DeleteFileW(path.c_str());
        return false;
    }
    std::FILE* log = _wfopen(path.c_str(), L"w");
    if (!log) {
        return false;
    }
    bool written = true;
    for (const std::string& line : lines) {
        written = std::fprintf(log, "%s\n", line.c_str()) >= 0 && written;
    }
    return std::fclose(log) == 0 && written;
}

}  // namespace

SettingsRead readPlayerSettings() {
    const wchar_t* appData = _wgetenv(L"APPDATA");
    if (!appData || appData[0] == L'\0') {
        return {};
    }
    const std::string folder = utf8FromWide(appData) + "\\saucers";
    SettingsRead read = settingsFromFile(folder + "\\settings.conf");
    if (keepLog(folder, read.problems)) {
        read.note += std::string("; see ") + logName;
    }
    return read;
}

}  // namespace support
