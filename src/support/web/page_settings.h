// The player's own keys, pause, mute and speed on the page: the settings
// kept in the browser's storage (as the desktop file's lines) and the
// address's ?speed=, and each key pressed taken through the bindings.
// Internal to the web room.
#pragma once

#include "support/controls/controls.h"

namespace support::web {

// Reads what the browser kept and SAUCERS_SPEED (the address's ?speed=),
// and tells the mute handler the sound's start state.
void loadPlayerControls();

const PlayState& playState();

// Until the player's first key, tap, click or pad button the game holds at
// its first frame, saying so; the desktop starts at once.
bool holdingForPlayer();
void playerArrived();

// A key pressed, by its X name: what the game receives (none for pause,
// mute and unbound keys, which act here or not at all). The first key that
// starts play (keys.h) starts the game, and does what it does but pause.
GlutKey gameKeyFor(const char* name);

// The key is one the player bound to something, or Escape.
bool isBoundKey(const char* name);

// While the Controls panel is open the keys are the panel's.
bool controlsPanelOpen();

// Tells the page what the field's notes say now, when that changed.
void showFieldNotes(double nowMs);

}  // namespace support::web
