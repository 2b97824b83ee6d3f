// UTF-8, which the rest of the game speaks, and the UTF-16 of Windows' wide
// calls, which reach every name whatever the code page. Internal to the
// windows room.
#pragma once

#include <string>

namespace support {

std::wstring wideFromUtf8(const std::string& text);
std::string utf8FromWide(const std::wstring& text);

}  // namespace support
