#include "support/settings.h"

#include <cstdio>
#include <cstring>
#include <strings.h>

namespace support {

namespace {

// Mesa's reading of a yes-or-no variable.
bool mesaTrue(const char* value) {
    return value && (std::strcmp(value, "1") == 0 || strcasecmp(value, "true") == 0 || strcasecmp(value, "yes") == 0 ||
                     strcasecmp(value, "y") == 0);
}

}  // namespace

Acceleration accelerationFromHints(const RendererHints& hints) {
    // Indirect rendering draws on the server's renderer, whatever it is.
    if (mesaTrue(hints.alwaysIndirect) || hints.serverHasVendorGlx) {
        return Acceleration::unknown;
    }
    if (mesaTrue(hints.alwaysSoftware) || !hints.serverHasDri) {
        return Acceleration::software;
    }
    return Acceleration::unknown;
}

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
