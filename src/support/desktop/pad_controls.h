// What a gamepad asks of the game's controls, and the pads as one holder of
// them. Plain code, no SDL. Internal to the desktop support layer.
#pragma once

#include "support/held_controls.h"

namespace support {

// One pad's state, as SDL's game-controller mapping names its parts.
struct PadReading {
    bool dpadLeft = false;
    bool dpadRight = false;
    bool leftShoulder = false;
    bool rightShoulder = false;
    bool south = false;       // the bottom face button, A on most pads
    bool start = false;       // pauses and resumes
    float leftX = 0.0f;       // -1 full left to 1 full right
    float rightX = 0.0f;
    float rightTrigger = 0.0f;  // 0 released to 1 fully in
};

struct PadControls {
    bool held[controlCount] = {};
};

// The page's mapping: the d-pad or the left stick moves, the shoulder
// buttons or the right stick swing the barrel, the bottom face button or
// the right trigger fires.
PadControls padControls(const PadReading& pad);

// Any pad holding a control holds it.
void addPad(PadControls& all, const PadControls& pad);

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
