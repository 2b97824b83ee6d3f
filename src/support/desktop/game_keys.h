// The keys on their way to the game. Internal to the desktop support layer.
#pragma once

#include "support/glut_key.h"

namespace support {

// Hands the game a key as though it had been typed: a character to its
// keyboard callback, a special key to its special callback.
void pressGameKey(GlutKey key);

}  // namespace support
