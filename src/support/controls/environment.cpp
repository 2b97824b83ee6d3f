#include "support/controls/controls.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include <strings.h>

#include "support/support.h"

namespace support {

namespace {

constexpr const char* spaces = " \t\n\v\f\r";

constexpr int wordsPerSide = 4;
constexpr const char* onWords[wordsPerSide] = {"1", "on", "yes", "true"};
constexpr const char* offWords[wordsPerSide] = {"0", "off", "no", "false"};

bool isOneOf(const std::string& value, const char* const (&words)[wordsPerSide]) {
    for (const char* word : words) {
        if (strcasecmp(value.c_str(), word) == 0) {
            return true;
        }
    }
    return false;
}

// Characters of a value shown in the bad-setting line; a UTF-8 sequence or
// an escape counts as one.
constexpr std::size_t shownCharacters = 40;

void appendEscaped(std::string& shown, unsigned char c) {
    if (c == '\n') {
        shown += "\\n";
    } else if (c == '\t') {
        shown += "\\t";
    } else if (c == '\r') {
        shown += "\\r";
    } else if (c < 0x20 || c == 0x7f) {
        char escape[5];
        std::snprintf(escape, sizeof escape, "\\x%02x", c);
        shown += escape;
    } else {
        shown += static_cast<char>(c);
    }
}

std::string shownValue(const std::string& value) {
    std::string shown;
    std::size_t characters = 0;
    for (const char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        const bool continuesCharacter = (byte & 0xc0) == 0x80;
        if (!continuesCharacter) {
            if (characters == shownCharacters) {
                shown += "...";
                break;
            }
            ++characters;
        }
        appendEscaped(shown, byte);
    }
    return shown;
}

}  // namespace

std::string trimmedSetting(const char* setting) {
    if (!setting) {
        return {};
    }
    const std::string_view value(setting);
    const std::size_t first = value.find_first_not_of(spaces);
    if (first == std::string_view::npos) {
        return {};
    }
    return std::string(value.substr(first, value.find_last_not_of(spaces) - first + 1));
}

Switch switchFrom(const char* setting) {
    const std::string value = trimmedSetting(setting);
    if (value.empty()) {
        return Switch::unset;
    }
    if (isOneOf(value, onWords)) {
        return Switch::on;
    }
    if (isOneOf(value, offWords)) {
        return Switch::off;
    }
    return Switch::malformed;
}

MultisampleChoice chooseMultisampling(const char* setting, Acceleration (*probe)()) {
    const Switch choice = switchFrom(setting);
    if (choice == Switch::on || choice == Switch::off) {
        return {choice == Switch::on, false};
    }
    return {probe() != Acceleration::software, choice == Switch::malformed};
}

bool multisamplingWanted(Acceleration (*probe)()) {
    const char* setting = std::getenv("SAUCERS_MULTISAMPLE");
    const MultisampleChoice choice = chooseMultisampling(setting, probe);
    if (choice.malformed) {
        reportBadSetting("SAUCERS_MULTISAMPLE", setting, choice.multisample ? "on" : "off");
    }
    return choice.multisample;
}

bool soundWanted() {
    const char* setting = std::getenv("SAUCERS_SOUND");
    const Switch choice = switchFrom(setting);
    if (choice == Switch::malformed) {
        reportBadSetting("SAUCERS_SOUND", setting, "on");
    }
    return choice != Switch::off;
}

int speedFrom(const char* setting, bool* malformed) {
    if (malformed) {
        *malformed = false;
    }
    std::string value = trimmedSetting(setting);
    if (value.empty()) {
        return fullSpeed;
    }
    if (value.back() == '%') {
        value = trimmedSetting(value.substr(0, value.size() - 1).c_str());
    }
    for (const int speed : {fullSpeed, 75, 50}) {
        if (value == std::to_string(speed)) {
            return speed;
        }
    }
    if (malformed) {
        *malformed = true;
    }
    return fullSpeed;
}

std::string shownSettingValue(const std::string& value) { return shownValue(value); }

std::string badSettingLine(const char* variable, const char* value, const char* defaultUsed) {
    return std::string("saucers: ") + variable + "=" + shownValue(trimmedSetting(value)) +
           " is not understood; using the default, " + defaultUsed;
}

void reportBadSetting(const char* variable, const char* value, const char* defaultUsed) {
    sayLine(badSettingLine(variable, value, defaultUsed));
}

// MinGW's fprintf writes an unbuffered stream a character at a time, and
// another thread's line could land inside this one; one fwrite, which holds
// the stream, writes the line whole.
void sayLine(const std::string& line) {
    const std::string whole = line + "\n";
    std::fwrite(whole.data(), 1, whole.size(), stderr);
}

}  // namespace support
