#include "support/web/step_hold.h"

namespace support {

namespace {

// A frame this early for its step still takes it: frame times jitter around
// the display's period, and a 60 Hz display must not lose a step to that.
constexpr double earlyAllowanceMs = stepPeriodMs / 4;

}  // namespace

bool stepDue(StepHold& hold, double nowMs) {
    if (!hold.started) {
        hold.started = true;
        hold.nextStepMs = nowMs + stepPeriodMs;
        return true;
    }
    if (nowMs < hold.nextStepMs - earlyAllowanceMs) {
        return false;
    }
    hold.nextStepMs += stepPeriodMs;
    if (hold.nextStepMs <= nowMs) {
        hold.nextStepMs = nowMs + stepPeriodMs;
    }
    return true;
}

}  // namespace support
