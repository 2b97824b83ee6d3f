// The desktop's pads as one holder of the game's controls. Plain code, no
// SDL. Internal to the desktop support layer.
#pragma once

#include "support/pad_mapping.h"

namespace support {

struct DueKeys {
    GlutKey keys[controlCount * (1 + maxRepeatsAtOnce)];
    int count = 0;
};

// All pads together are one holder of each control: `pads` is what they
// held at the last reading, `wanted` what they hold now. Takes and lets go
// of controls to match and returns the keys due by `nowMs`: each first
// press, then the repeats of what stays held.
DueKeys padKeysDue(HeldControls& controls, PadControls& pads, const PadControls& wanted, double nowMs);

}  // namespace support
