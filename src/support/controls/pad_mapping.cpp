#include "support/controls/controls.h"

namespace support {

namespace {

// `amount` toward the control: past the pressed level takes it, and it is
// kept down to the released one.
bool tilted(float amount, bool wasHeld) { return wasHeld ? amount >= tiltReleased : amount > tiltPressed; }

void map(PadControls& controls, PadTilt& tilt, Control control, bool button, float amount) {
    const int c = static_cast<int>(control);
    tilt.held[c] = tilted(amount, tilt.held[c]);
    controls.held[c] = button || tilt.held[c];
}

}  // namespace

PadControls padControls(const PadReading& pad, PadTilt& tilt) {
    PadControls controls;
    map(controls, tilt, Control::moveLeft, pad.dpadLeft, -pad.leftX);
    map(controls, tilt, Control::moveRight, pad.dpadRight, pad.leftX);
    map(controls, tilt, Control::barrelLeft, pad.leftShoulder, -pad.rightX);
    map(controls, tilt, Control::barrelRight, pad.rightShoulder, pad.rightX);
    map(controls, tilt, Control::fire, pad.south, pad.rightTrigger);
    return controls;
}

void addPad(PadControls& all, const PadControls& pad) {
    for (int c = 0; c < controlCount; ++c) {
        all.held[c] = all.held[c] || pad.held[c];
    }
}

}  // namespace support
