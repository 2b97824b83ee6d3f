// The settings file by its wide name, so that a user name outside the ANSI
// code page (C:\users\Игорь) reaches it; anything that is not a file on a
// disk (a device, a pipe) is not read.
#include <windows.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <io.h>

#include "support/native/native.h"
#include "support/windows/wide_text.h"

namespace support {

FileStart readFileStart(const std::string& path, std::size_t most) {
    const std::wstring wide = wideFromUtf8(path);
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) {
            return {};
        }
    } else if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
        return {FileKind::folder, {}, {}};
    }
    std::FILE* file = _wfopen(wide.c_str(), L"rb");
    if (!file) {
        return {FileKind::unreadable, {}, std::strerror(errno)};
    }
    if (GetFileType(reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file)))) != FILE_TYPE_DISK) {
        std::fclose(file);
        return {FileKind::other, {}, "a device"};
    }
    FileStart start{FileKind::plain, std::string(most, '\0'), {}};
    start.bytes.resize(std::fread(start.bytes.data(), 1, most, file));
    std::fclose(file);
    return start;
}

}  // namespace support
