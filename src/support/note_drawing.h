// Draws the notes over the field (Paused, the sound's state, a speed below
// full) in the current frame, in window pixels, leaving the GL state as it
// found it. Internal to the support layer.
#pragma once

#include "support/play_state.h"

namespace support {

void drawFieldNotes(const FieldNotes& notes);

}  // namespace support
