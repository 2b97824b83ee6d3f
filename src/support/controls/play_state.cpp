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
    state.muted = !state.muted;
    state.muteNoteUntilMs = nowMs + muteNoteMs;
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
        notes.notice = state.muted ? "Sound off" : "Sound on";
    }
    if (state.speedPercent < fullSpeed) {
        notes.corner = "Speed " + std::to_string(state.speedPercent) + " %";
    }
    return notes;
}

bool anyNote(const FieldNotes& notes) {
    return !notes.centre.empty() || !notes.notice.empty() || !notes.corner.empty();
}

}  // namespace support
