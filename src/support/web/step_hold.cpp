#include "support/web/step_hold.h"

#include <algorithm>

namespace support {

namespace {

// Time earns steps; each step spends one. Credit is kept for one step
// beyond the one in hand, so that a frame that comes early after a late one
// still steps, while after a stall (a hidden tab) at most one extra step
// follows, never a burst.
constexpr double maxCredit = 2.0;
// Frame times are rounded, and a frame that comes a hair early for its step
// must not lose it.
constexpr double roundingAllowance = 0.02;

}  // namespace

bool stepDue(StepHold& hold, double nowMs) {
    if (!hold.started) {
        hold.started = true;
        hold.lastFrameMs = nowMs;
        hold.credit = maxCredit - 1.0;
        return true;
    }
    // A clock that went back earns nothing, now or when it comes forward again.
    if (nowMs > hold.lastFrameMs) {
        hold.credit = std::min(maxCredit, hold.credit + (nowMs - hold.lastFrameMs) / stepPeriodMs);
        hold.lastFrameMs = nowMs;
    }
    if (hold.credit < 1.0 - roundingAllowance) {
        return false;
    }
    hold.credit -= 1.0;
    return true;
}

}  // namespace support
