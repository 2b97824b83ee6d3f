// Internal to the support layer.
#pragma once

namespace support {

// Marks that a frame has been drawn, so that the game's next step may run.
void frameDrawn();

// Draws the next frame even while the game is paused (a note changed).
void redrawHeldFrame();

}  // namespace support
