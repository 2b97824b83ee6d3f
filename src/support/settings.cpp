#include "support/settings.h"

#include <cstdio>
#include <cstring>

namespace support {

MultisampleChoice chooseMultisampling(const char* setting, Acceleration (*probe)()) {
    const bool unset = !setting || !*setting;
    if (!unset && std::strcmp(setting, "on") == 0) {
        return {true, false};
    }
    if (!unset && std::strcmp(setting, "off") == 0) {
        return {false, false};
    }
    return {probe() != Acceleration::software, !unset};
}

std::string badSettingLine(const char* variable, const char* value, const char* defaultUsed) {
    return std::string("saucers: ") + variable + "=" + value + " is not understood; using the default, " + defaultUsed;
}

void reportBadSetting(const char* variable, const char* value, const char* defaultUsed) {
    std::fprintf(stderr, "%s\n", badSettingLine(variable, value, defaultUsed).c_str());
}

}  // namespace support
