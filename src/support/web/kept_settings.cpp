#include "support/web/kept_settings.h"

#include <algorithm>
#include <cstdlib>

#include "support/platform.h"
#include "support/web/keys.h"
#include "support/web/page.h"

namespace support::web {

namespace {

constexpr const char* source = "the browser's storage";
constexpr const char* programPrefix = "saucers: ";
constexpr const char* ignoredEnd = "; the line is ignored";

// The line a problem names, or 0.
long lineNumber(const std::string& problem) {
    const std::string ofLine = programPrefix + std::string(source) + ":";
    return problem.compare(0, ofLine.size(), ofLine) == 0 ? std::strtol(problem.c_str() + ofLine.size(), nullptr, 10) : 0;
}

// Kept by a version of the page that allowed them: each goes, and an action
// left with no key gets back those of its own that are still free.
void leaveOutBrowserKeys(SettingsRead& read) {
    KeyBindings& keys = read.settings.keys;
    for (int a = 0; a < actionCount; ++a) {
        std::vector<std::string> kept;
        for (const std::string& key : keys.keys[a]) {
            const std::string refusal = browserKeyRefusal(key, static_cast<Action>(a));
            if (refusal.empty()) {
                kept.push_back(key);
            } else {
                read.problems.push_back(programPrefix + std::string(source) + ": " + refusal + "; the key is left out");
            }
        }
        keys.keys[a] = kept;
    }
    giveBackFreeDefaults(keys);
}

bool startsWith(const std::string& text, const std::string& start) { return text.compare(0, start.size(), start) == 0; }

// Storage keeps any string, and a NUL would end the line's text in the
// reading: such a line is left out whole, and said.
std::string withoutNulLines(const std::string& text, std::vector<std::string>& problems) {
    std::string kept;
    int number = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t newline = text.find('\n', start);
        const std::size_t end = newline == std::string::npos ? text.size() : newline + 1;
        ++number;
        const std::string line = text.substr(start, end - start);
        if (line.find('\0') == std::string::npos) {
            kept += line;
        } else {
            kept += '\n';
            problems.push_back(programPrefix + std::string(source) + ":" + std::to_string(number) +
                               ": a NUL character, which no setting holds" + ignoredEnd);
        }
        start = end;
    }
    return kept;
}

}  // namespace

KeptSettings readKeptSettings() {
    int length = 0;
    char* kept = saucersStoredSettings(&length);
    if (!kept) {
        return {};
    }
    std::vector<std::string> nulLines;
    const std::string text = withoutNulLines(std::string(kept, static_cast<std::size_t>(length)), nulLines);
    std::free(kept);
    KeptSettings settings{true, settingsFromText(text, source)};
    // In the order of their lines, as the reading gives its own.
    std::vector<std::string>& problems = settings.read.problems;
    problems.insert(problems.end(), nulLines.begin(), nulLines.end());
    std::stable_sort(problems.begin(), problems.end(), [](const std::string& a, const std::string& b) {
        return lineNumber(a) < lineNumber(b);
    });
    leaveOutBrowserKeys(settings.read);
    return settings;
}

void keepSettings(const PlayerSettings& settings) { saucersStoreSettings(settingsText(settings).c_str()); }

std::string shownProblem(const std::string& problem) {
    std::string shown = startsWith(problem, programPrefix) ? problem.substr(std::string(programPrefix).size()) : problem;
    const std::string ofLine = std::string(source) + ":";
    if (startsWith(shown, ofLine + " ")) {
        shown = shown.substr(ofLine.size() + 1);
    } else if (startsWith(shown, ofLine)) {
        shown = "line " + shown.substr(ofLine.size());
    }
    if (shown.size() >= std::string(ignoredEnd).size() &&
        shown.compare(shown.size() - std::string(ignoredEnd).size(), std::string::npos, ignoredEnd) == 0) {
        shown.erase(shown.size() - std::string(ignoredEnd).size());
    }
    return shown;
}

}  // namespace support::web

namespace support {

SettingsRead readPlayerSettings() { return web::readKeptSettings().read; }

}  // namespace support
