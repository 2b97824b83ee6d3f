// The player's own keys, pause, mute and speed on the desktop: the settings
// file and the environment read once, and each key pressed taken through the
// bindings. Internal to the desktop support layer.
#pragma once

#include <string>

#include "support/key_bindings.h"
#include "support/play_state.h"

namespace support {

// Reads the settings file and SAUCERS_SPEED (reporting what is not
// understood) and tells the mute handler the sound's start state.
void loadPlayerControls();

const PlayState& playState();

// A key pressed, by its X name: to the game, or pause, or mute.
void pressNamedKey(const std::string& name);
// Pause, mute, or a game action's key, as a pad's buttons ask.
void doAction(Action action);

double millisecondsNow();

}  // namespace support
