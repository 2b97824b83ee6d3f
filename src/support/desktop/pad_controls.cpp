#include "support/desktop/pad_controls.h"

namespace support {

namespace {

// Past half way, as the page reads a stick or a trigger.
constexpr float tilt = 0.5f;

// Nothing checks the bound here: repeatsDue must never give more than maxRepeatsAtOnce for a
// control.
void add(DueKeys& due, Control control) { due.keys[due.count++] = keyFor(control); }

}  // namespace

PadControls padControls(const PadReading& pad) {
    PadControls controls;
    controls.held[static_cast<int>(Control::moveLeft)] = pad.dpadLeft || pad.leftX < -tilt;
    controls.held[static_cast<int>(Control::moveRight)] = pad.dpadRight || pad.leftX > tilt;
    controls.held[static_cast<int>(Control::barrelLeft)] = pad.leftShoulder || pad.rightX < -tilt;
    controls.held[static_cast<int>(Control::barrelRight)] = pad.rightShoulder || pad.rightX > tilt;
    controls.held[static_cast<int>(Control::fire)] = pad.south || pad.rightTrigger > tilt;
    return controls;
}

void addPad(PadControls& all, const PadControls& pad) {
    for (int c = 0; c < controlCount; ++c) {
        all.held[c] = all.held[c] || pad.held[c];
    }
}

DueKeys padKeysDue(HeldControls& controls, PadControls& pads, const PadControls& wanted, double nowMs) {
    DueKeys due;
    for (int c = 0; c < controlCount; ++c) {
        const Control control = static_cast<Control>(c);
        if (wanted.held[c] && !pads.held[c] && holdControl(controls, control, nowMs)) {
            add(due, control);
        } else if (!wanted.held[c] && pads.held[c]) {
            releaseControl(controls, control);
        }
        // Noted even when holdControl said no, so one hold asks for the control once.
        pads.held[c] = wanted.held[c];
        for (int n = repeatsDue(controls, control, nowMs); n > 0; --n) {
            add(due, control);
        }
    }
    return due;
}

}  // namespace support
