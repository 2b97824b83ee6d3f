#include "support/web/pad_reading.h"

#include "support/controls/controls.h"

namespace support {

namespace {

int bitsOf(const bool (&held)[controlCount]) {
    int bits = 0;
    for (int c = 0; c < controlCount; ++c) {
        bits |= held[c] ? 1 << c : 0;
    }
    return bits;
}

}  // namespace

int padControlBits(int buttons, float leftX, float rightX, float trigger, int tilt) {
    PadReading pad;
    pad.dpadLeft = (buttons & 1) != 0;
    pad.dpadRight = (buttons & 2) != 0;
    pad.leftShoulder = (buttons & 4) != 0;
    pad.rightShoulder = (buttons & 8) != 0;
    pad.south = (buttons & 16) != 0;
    pad.leftX = leftX;
    pad.rightX = rightX;
    pad.rightTrigger = trigger;
    PadTilt padTilt;
    for (int c = 0; c < controlCount; ++c) {
        padTilt.held[c] = (tilt & (1 << c)) != 0;
    }
    const PadControls controls = padControls(pad, padTilt);
    // padTilt is read after padControls has updated it. The caller shifts the upper bits down by
    // controlCount before passing them back as tilt.
    return bitsOf(controls.held) | bitsOf(padTilt.held) << controlCount;
}

}  // namespace support
