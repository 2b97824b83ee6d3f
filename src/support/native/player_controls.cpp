#include "support/native/native.h"

#include <GL/glut.h>

#include <chrono>
#include <cstdlib>

#include "support/platform.h"

namespace support {

namespace {

KeyBindings bindings = defaultBindings();
PlayState state;

// While paused no frame is drawn unless asked for: the note's end is one.
constexpr unsigned int noteEndSlackMs = 20;

void redrawAfterNote(int) { redrawHeldFrame(); }

void pauseOrResume() {
    togglePause(state);
    redrawHeldFrame();
}

void muteOrUnmute() {
    toggleMute(state, millisecondsNow());
    tellMuteHandler(state.muted);
    redrawHeldFrame();
    glutTimerFunc(static_cast<unsigned int>(muteNoteMs) + noteEndSlackMs, redrawAfterNote, 0);
}

}  // namespace

double millisecondsNow() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void loadPlayerControls() {
    const SettingsRead read = readPlayerSettings();
    for (const std::string& problem : read.problems) {
        sayLine(problem);
    }
    state.settingsNote = read.note;
    bindings = read.settings.keys;
    state.speedPercent = startingSpeed(std::getenv("SAUCERS_SPEED"), read.settings.speedPercent);
    // SAUCERS_FPS, set and understood, paces the game itself: no speed of
    // the player's applies, nor shows.
    const char* frames = std::getenv("SAUCERS_FPS");
    bool malformed = false;
    framesPerSecondFrom(frames, &malformed);
    if (!malformed && !trimmedSetting(frames).empty()) {
        state.speedPercent = fullSpeed;
    }
    setPacedSpeed(state.speedPercent);
    // As soundWanted reads it: then no sound is ever opened.
    state.soundOff = switchFrom(std::getenv("SAUCERS_SOUND")) == Switch::off;
    state.muted = startsMuted(std::getenv("SAUCERS_SOUND"), read.settings.sound);
    if (state.muted) {
        tellMuteHandler(true);
    }
}

const PlayState& playState() { return state; }

void startNotesAtFrame(double nowMs) {
    if (startSettingsNote(state, nowMs)) {
        glutTimerFunc(static_cast<unsigned int>(settingsNoteMs) + noteEndSlackMs, redrawAfterNote, 0);
    }
}

void pressNamedKey(const std::string& name) {
    const KeyOutcome outcome = translateKey(bindings, name);
    switch (outcome.effect) {
        case KeyEffect::pause:
            pauseOrResume();
            break;
        case KeyEffect::mute:
            muteOrUnmute();
            break;
        case KeyEffect::gameKey:
            if (name == "Escape" || gameTakesKeys(state)) {
                pressGameKey(outcome.key);
            }
            break;
        case KeyEffect::none:
            break;
    }
}

void doAction(Action action) {
    if (action == Action::pause) {
        pauseOrResume();
    } else if (action == Action::mute) {
        muteOrUnmute();
    } else if (static_cast<int>(action) < controlCount && gameTakesKeys(state)) {
        pressGameKey(keyFor(static_cast<Control>(action)));
    }
}

}  // namespace support
