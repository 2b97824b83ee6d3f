#include "support/controls/controls.h"

#include <algorithm>

namespace support {

namespace {

// A line past this is no setting of ours: something else put in its place.
constexpr std::size_t longestLine = 1000;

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
    if (raw.find('\0') != std::string::npos) {
        return "a NUL character in the line";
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

std::string utf8Of(unsigned int codePoint) {
    std::string bytes;
    if (codePoint < 0x80) {
        bytes += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        bytes += static_cast<char>(0xc0 | (codePoint >> 6));
        bytes += static_cast<char>(0x80 | (codePoint & 0x3f));
    } else if (codePoint < 0x10000) {
        bytes += static_cast<char>(0xe0 | (codePoint >> 12));
        bytes += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3f));
        bytes += static_cast<char>(0x80 | (codePoint & 0x3f));
    } else {
        bytes += static_cast<char>(0xf0 | (codePoint >> 18));
        bytes += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3f));
        bytes += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3f));
        bytes += static_cast<char>(0x80 | (codePoint & 0x3f));
    }
    return bytes;
}

enum class Encoding { utf8, utf16LittleEndian, utf16BigEndian };

// Without a mark, UTF-16 shows in the zero bytes of the ASCII that settings
// are mostly written in: one of each pair of bytes, in at least half the
// pairs. UTF-8 has a zero only where a NUL was written.
Encoding unmarkedEncoding(const std::string& bytes) {
    std::size_t lowFirst = 0;
    std::size_t highFirst = 0;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const bool first = bytes[i] == '\0';
        const bool second = bytes[i + 1] == '\0';
        lowFirst += !first && second;
        highFirst += first && !second;
    }
    const std::size_t pairs = bytes.size() / 2;
    if (pairs > 0 && 2 * lowFirst >= pairs && lowFirst > highFirst) {
        return Encoding::utf16LittleEndian;
    }
    if (pairs > 0 && 2 * highFirst >= pairs && highFirst > lowFirst) {
        return Encoding::utf16BigEndian;
    }
    return Encoding::utf8;
}

// A surrogate without its other half stays a surrogate in UTF-8's form,
// which the line's UTF-8 check refuses; an odd last byte is dropped.
std::string utf8FromUtf16(const std::string& bytes, std::size_t start, bool bigEndian) {
    const auto unitAt = [&](std::size_t i) {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        return bigEndian ? (a << 8 | b) : (b << 8 | a);
    };
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t i = start; i + 1 < bytes.size(); i += 2) {
        const unsigned int unit = static_cast<unsigned int>(unitAt(i));
        if (unit >= 0xd800 && unit < 0xdc00 && i + 3 < bytes.size()) {
            const unsigned int low = static_cast<unsigned int>(unitAt(i + 2));
            if (low >= 0xdc00 && low < 0xe000) {
                text += utf8Of(0x10000 + ((unit - 0xd800) << 10) + (low - 0xdc00));
                i += 2;
                continue;
            }
        }
        text += utf8Of(unit);
    }
    return text;
}

// The file's last part, as the note names it.
std::string fileName(const std::string& path) { return path.substr(path.find_last_of("/\\") + 1); }

std::string noteFor(const SettingsRead& read, const std::string& source) {
    if (read.unread) {
        return fileName(source) + " not read";
    }
    std::string what;
    if (read.ignoredLines > 0) {
        what = std::to_string(read.ignoredLines) + (read.ignoredLines == 1 ? " line ignored" : " lines ignored");
    }
    if (read.partlyRead) {
        what += (what.empty() ? "" : ", ") + std::string("read up to ") + std::to_string(largestSettingsFile / 1024) +
                " KiB";
    }
    return what.empty() ? what : fileName(source) + ": " + what;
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
    const int count = static_cast<int>(reading.problems.size());
    reading.read.ignoredLines = count;
    for (int i = 0; i < std::min(count, mostProblemLines); ++i) {
        reading.read.problems.push_back(problemLine(source, reading.problems[i].first, reading.problems[i].second));
    }
    if (count > mostProblemLines) {
        const int more = count - mostProblemLines;
        reading.read.problems.push_back("saucers: " + source + ": " + std::to_string(more) +
                                        (more == 1 ? " more line not understood is ignored"
                                                   : " more lines not understood are ignored"));
    }
    return reading.read;
}

std::string textOfFile(const std::string& bytes) {
    const auto startsWith = [&](const char* mark) { return bytes.rfind(mark, 0) == 0; };
    if (startsWith("\xef\xbb\xbf")) {
        return bytes.substr(3);
    }
    if (startsWith("\xff\xfe")) {
        return utf8FromUtf16(bytes, 2, false);
    }
    if (startsWith("\xfe\xff")) {
        return utf8FromUtf16(bytes, 2, true);
    }
    switch (unmarkedEncoding(bytes)) {
        case Encoding::utf16LittleEndian: return utf8FromUtf16(bytes, 0, false);
        case Encoding::utf16BigEndian: return utf8FromUtf16(bytes, 0, true);
        case Encoding::utf8: break;
    }
    return bytes;
}

SettingsRead settingsFromFileBytes(const std::string& bytes, const std::string& source) {
    const bool cut = bytes.size() > largestSettingsFile;
    std::string text = textOfFile(cut ? bytes.substr(0, largestSettingsFile) : bytes);
    if (cut) {
        const std::size_t lastEnd = text.rfind('\n');
        text.erase(lastEnd == std::string::npos ? 0 : lastEnd);
    }
    SettingsRead read = settingsFromText(text, source);
    if (cut) {
        read.partlyRead = true;
        read.problems.push_back("saucers: " + source + " is larger than " +
                                std::to_string(largestSettingsFile / 1024) + " KiB; what follows is ignored");
    }
    read.note = noteFor(read, source);
    return read;
}

SettingsRead settingsNotRead(const std::string& source, const std::string& why) {
    SettingsRead read;
    read.unread = true;
    read.problems.push_back("saucers: " + source + " " + why + "; using the defaults");
    read.note = noteFor(read, source);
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
