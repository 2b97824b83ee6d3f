#include "support/play_state.h"

#include <cmath>

namespace support {

namespace {

constexpr int fullFramesPerSecond = 60;

}  // namespace

void togglePause(PlayState& state) { state.paused = !state.paused; }

void toggleMute(PlayState& state, double nowMs) {
    state.muted = !state.muted;
    state.muteNoteUntilMs = nowMs + muteNoteMs;
}

bool gameTakesKeys(const PlayState& state) { return !state.paused; }

int framesPerSecondAt(int speedPercent) {
    // Rounded to the nearest whole frame: 75 percent gives 45.
    return static_cast<int>(std::lround(fullFramesPerSecond * speedPercent / 100.0));
}

FieldNotes fieldNotes(const PlayState& state, double nowMs) {
    FieldNotes notes;
    if (state.paused) {
        notes.centre = "Paused";
    }
    // No timer clears the notice; it ends once the caller's clock reaches the stored time.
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
