#include "support/native/native.h"

namespace support {

namespace {

void add(DueKeys& due, Control control) { due.keys[due.count++] = keyFor(control); }

}  // namespace

DueKeys padKeysDue(HeldControls& controls, PadControls& pads, const PadControls& wanted, double nowMs) {
    DueKeys due;
    for (int c = 0; c < controlCount; ++c) {
        const Control control = static_cast<Control>(c);
        if (wanted.held[c] && !pads.held[c] && holdControl(controls, control, nowMs)) {
            add(due, control);
        } else if (!wanted.held[c] && pads.held[c]) {
            releaseControl(controls, control);
        }
        pads.held[c] = wanted.held[c];
        for (int n = repeatsDue(controls, control, nowMs); n > 0; --n) {
            add(due, control);
        }
    }
    return due;
}

}  // namespace support
