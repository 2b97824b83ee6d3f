#include "support/controls/controls.h"

#include <cmath>

#include "support/support.h"

namespace support {

namespace {

constexpr int fullFramesPerSecond = 60;

void (*muteHandler)(bool) = nullptr;
int speedForPacer = fullSpeed;

}  // namespace

void setPacedSpeed(int percent) { speedForPacer = percent; }
int pacedSpeed() { return speedForPacer; }

void whenMuteChanges(void (*handler)(bool muted)) { muteHandler = handler; }

void tellMuteHandler(bool muted) {
    if (muteHandler) {
        muteHandler(muted);
    }
}

void togglePause(PlayState& state) { state.paused = !state.paused; }

void toggleMute(PlayState& state, double nowMs) {
    if (!state.soundOff) {
        state.muted = !state.muted;
    }
    state.muteNoteUntilMs = nowMs + muteNoteMs;
}

bool startSettingsNote(PlayState& state, double nowMs) {
    if (state.settingsNote.empty() || state.settingsNoteUntilMs >= 0.0) {
        return false;
    }
    state.settingsNoteUntilMs = nowMs + settingsNoteMs;
    return true;
}

bool gameTakesKeys(const PlayState& state) { return !state.paused; }

int startingSpeed(const char* setting, int kept) {
    const int fallback = kept != 0 ? kept : fullSpeed;
    bool malformed = false;
    const int speed = speedFrom(setting, &malformed);
    if (malformed) {
        reportBadSetting("SAUCERS_SPEED", setting, std::to_string(fallback).c_str());
    }
    return malformed || trimmedSetting(setting).empty() ? fallback : speed;
}

bool startsMuted(const char* setting, Switch kept) {
    const Switch sound = switchFrom(setting);
    return sound != Switch::on && sound != Switch::off && kept == Switch::off;
}

int framesPerSecondAt(int speedPercent) {
    return static_cast<int>(std::lround(fullFramesPerSecond * speedPercent / 100.0));
}

FieldNotes fieldNotes(const PlayState& state, double nowMs) {
    FieldNotes notes;
    if (state.paused) {
        notes.centre = "Paused";
    }
    if (nowMs < state.muteNoteUntilMs) {
        notes.notice = state.soundOff ? "Sound off for this run" : state.muted ? "Sound off" : "Sound on";
    }
    if (state.speedPercent < fullSpeed) {
        notes.corner = "Speed " + std::to_string(state.speedPercent) + " %";
    }
    if (nowMs < state.settingsNoteUntilMs) {
        notes.settings = state.settingsNote;
    }
    return notes;
}

bool anyNote(const FieldNotes& notes) {
    return !notes.centre.empty() || !notes.notice.empty() || !notes.corner.empty() || !notes.settings.empty();
}

}  // namespace support
