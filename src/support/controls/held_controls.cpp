#include "support/controls/controls.h"

#include <GL/glut.h>

namespace support {

GlutKey keyFor(Control control) {
    switch (control) {
        case Control::moveLeft:
            return {KeyKind::character, 'a'};
        case Control::moveRight:
            return {KeyKind::character, 'd'};
        case Control::barrelLeft:
            return {KeyKind::special, GLUT_KEY_LEFT};
        case Control::barrelRight:
            return {KeyKind::special, GLUT_KEY_RIGHT};
        case Control::fire:
        case Control::count:
            break;
    }
    return {KeyKind::character, ' '};
}

bool holdControl(HeldControls& held, Control control, double nowMs) {
    HeldControl& c = held.controls[static_cast<int>(control)];
    if (c.holders++ > 0) {
        return false;
    }
    c.nextRepeatMs = nowMs + firstRepeatMs;
    return true;
}

void releaseControl(HeldControls& held, Control control) {
    HeldControl& c = held.controls[static_cast<int>(control)];
    if (c.holders > 0) {
        --c.holders;
    }
}

void releaseAll(HeldControls& held) {
    for (HeldControl& c : held.controls) {
        c.holders = 0;
    }
}

int repeatsDue(HeldControls& held, Control control, double nowMs) {
    HeldControl& c = held.controls[static_cast<int>(control)];
    if (c.holders == 0) {
        return 0;
    }
    int due = 0;
    while (c.nextRepeatMs <= nowMs && due < maxRepeatsAtOnce) {
        c.nextRepeatMs += repeatPeriodMs;
        ++due;
    }
    if (c.nextRepeatMs <= nowMs) {
        c.nextRepeatMs = nowMs + repeatPeriodMs;
    }
    return due;
}

}  // namespace support
