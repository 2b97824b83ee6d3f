// Internal to the support layer.
#pragma once

namespace support {

// Marks that a frame has been drawn, so that the game's next step may run.
void frameDrawn();

}  // namespace support
