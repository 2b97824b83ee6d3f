// Pause, mute and the game's speed as the player sets them while playing,
// and the words the field shows for them. Plain code, every platform's.
#pragma once

#include <string>

#include "support/settings.h"

namespace support {

constexpr double muteNoteMs = 1000.0;

struct PlayState {
    bool paused = false;
    bool muted = false;
    double muteNoteUntilMs = -1.0;
    int speedPercent = fullSpeed;
};

void togglePause(PlayState& state);
// The new state shows on the field for muteNoteMs.
void toggleMute(PlayState& state, double nowMs);

// Keys and controls other than Escape, pause and mute reach the game.
bool gameTakesKeys(const PlayState& state);

// The speed a game starts at: SAUCERS_SPEED's (`setting`) where set and
// understood, else the player's kept one (`kept`, 0 for none), else full.
// Reports a setting not understood.
int startingSpeed(const char* setting, int kept);

// Muted at start: the player's kept `sound = off`, unless SAUCERS_SOUND
// (`setting`) says on or off itself.
bool startsMuted(const char* setting, Switch kept);

// The speed a platform's frame pacer holds the game to, as its player's
// controls set it at start; full until then.
void setPacedSpeed(int percent);
int pacedSpeed();

// Frames a second for a desktop that steps once a frame.
int framesPerSecondAt(int speedPercent);

struct FieldNotes {
    std::string centre;  // "Paused"
    std::string notice;  // "Sound off" or "Sound on", for a moment
    std::string corner;  // "Speed 75 %" below full speed
};

FieldNotes fieldNotes(const PlayState& state, double nowMs);
bool anyNote(const FieldNotes& notes);

// Hands the sound's new state to the handler main gave whenMuteChanges
// (support.h), on every platform.
void tellMuteHandler(bool muted);

}  // namespace support
