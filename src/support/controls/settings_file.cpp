#include "support/controls/controls.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>


namespace support {

namespace {

// A line past this is no setting of ours, and a file past the second bound
// is not read further: either would be something else put in its place.
constexpr std::size_t longestLine = 1000;
constexpr std::size_t largestFile = 64 * 1024;

struct KeyLine {
    int number;
    Action action;
    std::vector<std::string> keys;
};

struct Reading {
    std::string source;
    SettingsRead read;
    std::vector<KeyLine> keyLines;
    std::vector<std::pair<int, std::string>> problems;
};

// Well-formed UTF-8: no stray continuation bytes, no overlong forms, no
// surrogates, nothing past U+10FFFF.
bool isUtf8(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int length = 0;
        unsigned int codePoint = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        }
        if ((lead & 0xe0) == 0xc0) {
            length = 2;
            codePoint = lead & 0x1f;
        } else if ((lead & 0xf0) == 0xe0) {
            length = 3;
            codePoint = lead & 0x0f;
        } else if ((lead & 0xf8) == 0xf0) {
            length = 4;
            codePoint = lead & 0x07;
        } else {
            return false;
        }
        if (i + length > text.size()) {
            return false;
        }
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xc0) != 0x80) {
                return false;
            }
            codePoint = (codePoint << 6) | (next & 0x3f);
        }
        const unsigned int shortest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (codePoint < shortest[length] || codePoint > 0x10ffff || (codePoint >= 0xd800 && codePoint <= 0xdfff)) {
            return false;
        }
        i += length;
    }
    return true;
}

std::string quoted(const std::string& value) { return "\"" + shownSettingValue(value) + "\""; }

std::vector<std::string> splitKeys(const std::string& value) {
    std::vector<std::string> keys;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = value.find(',', start);
        keys.push_back(trimmedSetting(value.substr(start, comma - start).c_str()));
        if (comma == std::string::npos) {
            return keys;
        }
        start = comma + 1;
    }
}

// Empty when the line was understood.
std::string readKeys(Reading& reading, int number, Action action, const std::string& value) {
    if (value.empty()) {
        return std::string("no key for ") + actionName(action);
    }
    KeyLine line{number, action, {}};
    for (const std::string& key : splitKeys(value)) {
        if (key.empty()) {
            return std::string("an empty key name for ") + actionName(action);
        }
        const std::string name = canonicalKeyName(key);
        if (!isKeyName(name)) {
            return quoted(key) + " is not a key name";
        }
        line.keys.push_back(name);
    }
    reading.keyLines.push_back(line);
    return {};
}

std::string readLine(Reading& reading, int number, const std::string& raw) {
    if (raw.size() > longestLine) {
        return "longer than " + std::to_string(longestLine) + " characters";
    }
    if (!isUtf8(raw)) {
        return "not UTF-8 text";
    }
    const std::string line = trimmedSetting(raw.substr(0, raw.find('#')).c_str());
    if (line.empty()) {
        return {};
    }
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) {
        return quoted(line) + " is not of the form name = value";
    }
    const std::string name = trimmedSetting(line.substr(0, equals).c_str());
    const std::string value = trimmedSetting(line.substr(equals + 1).c_str());
    PlayerSettings& settings = reading.read.settings;
    if (name == "sound") {
        const Switch sound = switchFrom(value.c_str());
        if (sound != Switch::on && sound != Switch::off) {
            return "sound is on or off, not " + quoted(value);
        }
        settings.sound = sound;
        return {};
    }
    if (name == "speed") {
        bool malformed = false;
        const int speed = speedFrom(value.c_str(), &malformed);
        if (malformed || value.empty()) {
            return "speed is 100, 75 or 50, not " + quoted(value);
        }
        settings.speedPercent = speed;
        return {};
    }
    const Action action = actionNamed(name);
    if (action == Action::count) {
        return quoted(name) + " is not a setting";
    }
    return readKeys(reading, number, action, value);
}

void applyKeyLines(Reading& reading) {
    KeyBindings& keys = reading.read.settings.keys;
    for (const KeyLine& line : reading.keyLines) {
        keys.keys[static_cast<int>(line.action)].clear();
    }
    for (const KeyLine& line : reading.keyLines) {
        std::vector<std::string> wanted = keys.keys[static_cast<int>(line.action)];
        wanted.insert(wanted.end(), line.keys.begin(), line.keys.end());
        const std::string refusal = rebind(keys, line.action, wanted);
        if (!refusal.empty()) {
            reading.problems.emplace_back(line.number, refusal);
        }
    }
    giveBackFreeDefaults(keys);
}

std::string problemLine(const std::string& source, int number, const std::string& what) {
    return "saucers: " + source + ":" + std::to_string(number) + ": " + what + "; the line is ignored";
}

}  // namespace

SettingsRead settingsFromText(const std::string& text, const std::string& source) {
    Reading reading;
    int number = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        std::string raw = text.substr(start, end - start);
        if (!raw.empty() && raw.back() == '\r') {
            raw.pop_back();
        }
        ++number;
        std::string what = readLine(reading, number, raw);
        if (!what.empty()) {
            reading.problems.emplace_back(number, what);
        }
        start = end + 1;
    }
    applyKeyLines(reading);
    std::stable_sort(reading.problems.begin(), reading.problems.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [line, what] : reading.problems) {
        reading.read.problems.push_back(problemLine(source, line, what));
    }
    return reading.read;
}

SettingsRead settingsFromFile(const std::string& path) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found) {
        return {};
    }
    SettingsRead unread;
    if (status.type() == std::filesystem::file_type::directory) {
        unread.problems.push_back("saucers: " + path + " is a folder, not a settings file; using the defaults");
        return unread;
    }
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        unread.problems.push_back("saucers: " + path + " cannot be read (" + std::strerror(errno) +
                                  "); using the defaults");
        return unread;
    }
    std::string text(largestFile + 1, '\0');
    const std::size_t size = std::fread(text.data(), 1, text.size(), file);
    std::fclose(file);
    text.resize(size);
    const bool cut = size > largestFile;
    if (cut) {
        text.resize(largestFile);
        text.erase(text.rfind('\n') == std::string::npos ? 0 : text.rfind('\n'));
    }
    SettingsRead read = settingsFromText(text, path);
    if (cut) {
        read.problems.push_back("saucers: " + path + " is larger than " + std::to_string(largestFile / 1024) +
                                " KiB; what follows is ignored");
    }
    return read;
}

std::string settingsText(const PlayerSettings& settings) {
    std::string text = bindingLines(settings.keys);
    if (settings.sound != Switch::unset) {
        text += settings.sound == Switch::off ? "sound = off\n" : "sound = on\n";
    }
    if (settings.speedPercent != 0) {
        text += "speed = " + std::to_string(settings.speedPercent) + "\n";
    }
    return text;
}

}  // namespace support
