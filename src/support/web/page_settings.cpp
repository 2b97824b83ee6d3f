#include "support/web/page_settings.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <string>

#include "support/platform.h"
#include "support/web/keys.h"
#include "support/web/page.h"

namespace support::web {

namespace {

constexpr const char* storageName = "the browser's storage";

PlayerSettings settings;
PlayState state;
bool panelOpen = false;
bool pausedBeforePanel = false;
FieldNotes shownNotes;
bool notesShown = false;

// The speed kept is the panel's choice: an address's ?speed= is for the
// visit alone.
void remember() {
    settings.sound = state.muted ? Switch::off : Switch::on;
    saucersStoreSettings(settingsText(settings).c_str());
}

void muteOrUnmute() {
    toggleMute(state, emscripten_get_now());
    tellMuteHandler(state.muted);
    remember();
}

}  // namespace

void loadPlayerControls() {
    settings = readPlayerSettings().settings;
    state.speedPercent = startingSpeed(std::getenv("SAUCERS_SPEED"), settings.speedPercent);
    state.muted = startsMuted(std::getenv("SAUCERS_SOUND"), settings.sound);
    if (state.muted) {
        tellMuteHandler(true);
    }
    saucersStartPlayerControls();
}

const PlayState& playState() { return state; }

}  // namespace support::web

namespace support {

SettingsRead readPlayerSettings() {
    char* kept = saucersStoredSettings();
    if (!kept) {
        return {};
    }
    SettingsRead read = settingsFromText(kept, web::storageName);
    std::free(kept);
    return read;
}

}  // namespace support

namespace support::web {

GlutKey gameKeyFor(const char* name) {
    const KeyOutcome outcome = translateKey(settings.keys, name ? name : "");
    if (outcome.effect == KeyEffect::pause) {
        togglePause(state);
    } else if (outcome.effect == KeyEffect::mute) {
        muteOrUnmute();
    } else if (outcome.effect == KeyEffect::gameKey && (gameTakesKeys(state) || outcome.key.code == 27)) {
        return outcome.key;
    }
    return {KeyKind::none, 0};
}

bool isBoundKey(const char* name) {
    return name && (std::string(name) == "Escape" || boundAction(settings.keys, name) != Action::count);
}

bool controlsPanelOpen() { return panelOpen; }

void showFieldNotes(double nowMs) {
    const FieldNotes notes = fieldNotes(state, nowMs);
    if (notesShown && notes.centre == shownNotes.centre && notes.notice == shownNotes.notice &&
        notes.corner == shownNotes.corner) {
        return;
    }
    shownNotes = notes;
    notesShown = true;
    saucersShowNotes(notes.centre.c_str(), notes.notice.c_str(), notes.corner.c_str(), state.paused, state.muted);
}

}  // namespace support::web

using namespace support;
using namespace support::web;

extern "C" {

// The panel's side: a key's X name, the keys of an action, a new key for
// one (the refusal, or empty), today's keys back, the speed.
EMSCRIPTEN_KEEPALIVE const char* saucersKeyName(const char* key, const char* code) {
    const char* name = xKeyNameFromDom(key, code);
    return name ? name : "";
}

EMSCRIPTEN_KEEPALIVE const char* saucersActionKeys(int action) {
    static std::string keys;
    keys.clear();
    if (action < 0 || action >= actionCount) {
        return "";
    }
    for (const std::string& key : settings.keys.keys[action]) {
        keys += (keys.empty() ? "" : ", ") + key;
    }
    return keys.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* saucersBindKey(int action, const char* name) {
    static std::string refusal;
    if (action < 0 || action >= actionCount || !name || !isKeyName(name)) {
        refusal = "That key cannot be bound";
        return refusal.c_str();
    }
    refusal = rebind(settings.keys, static_cast<Action>(action), {name});
    if (refusal.empty()) {
        remember();
    }
    return refusal.c_str();
}

EMSCRIPTEN_KEEPALIVE void saucersResetKeys() {
    settings.keys = defaultBindings();
    remember();
}

EMSCRIPTEN_KEEPALIVE int saucersSpeed() { return state.speedPercent; }

EMSCRIPTEN_KEEPALIVE void saucersSetSpeed(int percent) {
    if (percent == fullSpeed || percent == 75 || percent == 50) {
        state.speedPercent = percent;
        settings.speedPercent = percent;
        remember();
    }
}

// The page's Pause and Sound buttons, and a pad's Start.
EMSCRIPTEN_KEEPALIVE void saucersDoAction(int action) {
    if (action == static_cast<int>(Action::pause)) {
        togglePause(state);
    } else if (action == static_cast<int>(Action::mute)) {
        muteOrUnmute();
    }
}

// The game holds while the panel is open, and goes on as it was after.
EMSCRIPTEN_KEEPALIVE void saucersPanelOpen(int open) {
    if (open && !panelOpen) {
        pausedBeforePanel = state.paused;
        state.paused = true;
    } else if (!open && panelOpen) {
        state.paused = pausedBeforePanel;
    }
    panelOpen = open != 0;
}

}  // extern "C"
