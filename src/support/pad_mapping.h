// A gamepad as the game's controls, for the desktop's pads and the page's
// alike: the d-pad or the left stick moves, the shoulder buttons or the
// right stick swing the barrel, the bottom face button or the right trigger
// fires.
#pragma once

#include "support/held_controls.h"

namespace support {

// One pad's state, as SDL's game-controller mapping and the browser's
// standard mapping name its parts.
struct PadReading {
    bool dpadLeft = false;
    bool dpadRight = false;
    bool leftShoulder = false;
    bool rightShoulder = false;
    bool south = false;         // the bottom face button, A on most pads
    bool start = false;         // pauses and resumes, read apart from the controls
    float leftX = 0.0f;         // -1 full left to 1 full right
    float rightX = 0.0f;
    float rightTrigger = 0.0f;  // 0 released to 1 fully in
};

struct PadControls {
    bool held[controlCount] = {};
};

// A stick or a trigger takes its control past half way and lets go only
// back under a lower level, so that one resting near half way, with a
// pad's noise on it, holds or rests rather than pressing over and over.
constexpr float tiltPressed = 0.5f;
constexpr float tiltReleased = 0.3f;

// Which controls a pad's sticks and trigger hold, from one reading to the
// next: each pad keeps its own.
struct PadTilt {
    bool held[controlCount] = {};
};

// What the pad holds now; `tilt` is its sticks' and trigger's part at the
// last reading, updated.
PadControls padControls(const PadReading& pad, PadTilt& tilt);

// Any pad holding a control holds it.
void addPad(PadControls& all, const PadControls& pad);

}  // namespace support
