// Whether the player's keys go to the game. Internal to the x11 room.
#pragma once

namespace support {

// True while the game's window has the keyboard focus: it is the focus
// window, or the focus follows the pointer and the pointer is in it.
bool gameHasKeyboardFocus();

}  // namespace support
