// Gamepads through SDL's game-controller mapping, as keys for the game.
// Internal to the x11 room.
#pragma once

namespace support {

// Starts SDL's game-controller subsystem alone (no window, no video, no
// signal handlers) on a thread of its own, and returns at once: the pads
// join when SDL's start returns. Where it cannot start, pads stay off,
// silently.
void startGamepads();

// Once per drawn frame: takes pads plugged in since the last reading, drops
// those pulled out, and presses the keys that the pads' controls make due
// while the game's window has the keyboard focus; without it they hold
// nothing.
// Does nothing until SDL has started, or where the pads are off.
void readGamepads();

}  // namespace support
