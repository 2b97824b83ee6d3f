// Controls other than the keyboard (the page's on-screen buttons, gamepads
// on the page and on the desktop) as keys: a press acts at once and a held
// control repeats as a held key does on a desktop.
#pragma once

#include "support/glut_key.h"

namespace support {

enum class Control { moveLeft, moveRight, barrelLeft, barrelRight, fire, count };
constexpr int controlCount = static_cast<int>(Control::count);

// What each control does: the key that does the same.
GlutKey keyFor(Control control);

// X's own key repeat: the first repeat after 660 ms, then 25 a second.
constexpr double firstRepeatMs = 660.0;
constexpr double repeatPeriodMs = 40.0;
// After a stall (a hidden tab or window) a held control takes up its pace
// again rather than making up every repeat it missed.
constexpr int maxRepeatsAtOnce = 3;

// A control is held while any of its holders (each finger on its button,
// each gamepad) holds it.
struct HeldControl {
    int holders = 0;
    double nextRepeatMs = 0.0;
};

struct HeldControls {
    HeldControl controls[controlCount];
};

// True when this press is the first hold of the control: its key acts now.
bool holdControl(HeldControls& held, Control control, double nowMs);
void releaseControl(HeldControls& held, Control control);
// Lets go of everything, as when the page loses sight of its holders.
void releaseAll(HeldControls& held);

// How many repeats of the control are due by `nowMs`, at most
// maxRepeatsAtOnce; they are taken.
int repeatsDue(HeldControls& held, Control control, double nowMs);

}  // namespace support
