#include "support/web/kept_settings.h"

#include <cstdlib>

#include "support/platform.h"
#include "support/web/keys.h"
#include "support/web/page.h"

namespace support::web {

namespace {

constexpr const char* source = "the browser's storage";
constexpr const char* programPrefix = "saucers: ";
constexpr const char* ignoredEnd = "; the line is ignored";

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

}  // namespace

KeptSettings readKeptSettings() {
    int length = 0;
    char* kept = saucersStoredSettings(&length);
    if (!kept) {
        return {};
    }
    KeptSettings settings{true, settingsFromText(std::string(kept, static_cast<std::size_t>(length)), source)};
    std::free(kept);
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
