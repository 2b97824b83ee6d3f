#include "support/web/page_settings.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <string>

#include "support/platform.h"
#include "support/web/kept_settings.h"
#include "support/web/keys.h"
#include "support/web/page.h"

namespace support::web {

namespace {

constexpr const char* waitingNote = "Press a key or tap to play";

// What is kept for the next visit, and what this visit plays with: an
// address's ?speed= and ?sound= are for the visit alone.
PlayerSettings settings;
PlayState state;
// Until the player's first key, tap, click or pad button the game holds at
// its first frame.
bool waitingForPlayer = true;
bool panelOpen = false;
bool pausedBeforePanel = false;
FieldNotes shownNotes;
bool notesShown = false;

// What another tab kept since is the starting point of every change here.
void takeUpKept() {
    const KeptSettings kept = readKeptSettings();
    if (kept.found) {
        settings = kept.read.settings;
    }
}

void muteOrUnmute() {
    toggleMute(state, emscripten_get_now());
    // ?sound=off opens no audio: the field says so, and nothing is kept.
    if (state.soundOff) {
        return;
    }
    tellMuteHandler(state.muted);
    takeUpKept();
    settings.sound = state.muted ? Switch::off : Switch::on;
    keepSettings(settings);
}

// The page says what the address asked for and could not be.
void noteAddressSetting(const char* variable, const char* parameter, const char* understood, const char* fallback) {
    const char* value = std::getenv(variable);
    std::string note = "?";
    note += parameter;
    note += "=" + shownSettingValue(trimmedSetting(value)) + " is not understood (" + understood + "); " + fallback;
    saucersNoteSetting(1, note.c_str());
}

void noteAddressSettings() {
    bool malformed = false;
    speedFrom(std::getenv("SAUCERS_SPEED"), &malformed);
    if (malformed) {
        const std::string fallback = "the game runs at " + std::to_string(state.speedPercent) + " %";
        noteAddressSetting("SAUCERS_SPEED", "speed", "100, 75 or 50", fallback.c_str());
    }
    if (switchFrom(std::getenv("SAUCERS_SOUND")) == Switch::malformed) {
        noteAddressSetting("SAUCERS_SOUND", "sound", "on or off", state.muted ? "the sound is off" : "the sound is on");
    }
    if (switchFrom(std::getenv("SAUCERS_MULTISAMPLE")) == Switch::malformed) {
        noteAddressSetting("SAUCERS_MULTISAMPLE", "multisample", "on or off", "the page chooses");
    }
}

}  // namespace

void loadPlayerControls() {
    const KeptSettings kept = readKeptSettings();
    for (const std::string& problem : kept.read.problems) {
        saucersNoteSetting(0, shownProblem(problem).c_str());
    }
    settings = kept.read.settings;
    state.speedPercent = startingSpeed(std::getenv("SAUCERS_SPEED"), settings.speedPercent);
    state.muted = startsMuted(std::getenv("SAUCERS_SOUND"), settings.sound);
    state.soundOff = switchFrom(std::getenv("SAUCERS_SOUND")) == Switch::off;
    noteAddressSettings();
    if (state.muted) {
        tellMuteHandler(true);
    }
    saucersStartPlayerControls();
}

const PlayState& playState() { return state; }

bool holdingForPlayer() { return waitingForPlayer; }

void playerArrived() { waitingForPlayer = false; }

GlutKey gameKeyFor(const char* name) {
    const bool waited = waitingForPlayer;
    if (name && startsPlay(name)) {
        playerArrived();
    }
    const KeyOutcome outcome = translateKey(settings.keys, name ? name : "");
    if (outcome.effect == KeyEffect::pause) {
        // A pause key that starts the game does no more.
        if (!waited) {
            togglePause(state);
        }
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
    FieldNotes notes = fieldNotes(state, nowMs);
    if (waitingForPlayer && notes.centre.empty()) {
        notes.centre = waitingNote;
    }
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
    takeUpKept();
    refusal = browserKeyRefusal(name, static_cast<Action>(action));
    if (refusal.empty()) {
        refusal = rebind(settings.keys, static_cast<Action>(action), {name});
    }
    if (refusal.empty()) {
        keepSettings(settings);
    }
    return refusal.c_str();
}

EMSCRIPTEN_KEEPALIVE void saucersResetKeys() {
    takeUpKept();
    settings.keys = defaultBindings();
    keepSettings(settings);
}

EMSCRIPTEN_KEEPALIVE int saucersSpeed() { return state.speedPercent; }

EMSCRIPTEN_KEEPALIVE void saucersSetSpeed(int percent) {
    if (percent == fullSpeed || percent == 75 || percent == 50) {
        takeUpKept();
        state.speedPercent = percent;
        settings.speedPercent = percent;
        keepSettings(settings);
    }
}

// Another tab kept new settings: its keys apply here from now on, and a
// change here starts from them.
EMSCRIPTEN_KEEPALIVE void saucersKeptSettingsChanged() { takeUpKept(); }

// The page's Pause and Sound buttons, and a pad's Start. While the panel
// is open the game stays held, whatever is pressed.
EMSCRIPTEN_KEEPALIVE void saucersDoAction(int action) {
    const bool waited = waitingForPlayer;
    playerArrived();
    if (action == static_cast<int>(Action::pause) && !waited && !panelOpen) {
        togglePause(state);
    } else if (action == static_cast<int>(Action::mute)) {
        muteOrUnmute();
    }
}

// A pad's button that is none of the game's, the first time.
EMSCRIPTEN_KEEPALIVE void saucersPlayerArrived() { playerArrived(); }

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
