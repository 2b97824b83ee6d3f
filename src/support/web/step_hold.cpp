#include "support/web/step_hold.h"

#include <algorithm>
#include <cmath>

namespace support {

namespace {

// Time earns steps; each step spends one. What a late frame earns beyond
// what a frame may spend is kept for one step more, so that uneven frames
// near 15 a second still make 60 steps; a frame later than that is a stall
// (a hidden tab, a long pause), after which the game takes up its pace
// again rather than catching up.
constexpr double maxCarry = 1.0;
// A frame at 60 a second or fewer that comes early still steps, the game
// running up to a step ahead, so that no frame shows the same picture twice.
constexpr double maxLead = 1.0;
// Frame times are rounded, and a frame that comes a hair early for its step
// must not lose it.
constexpr double roundingAllowance = 0.02;

}  // namespace

int stepsDue(StepHold& hold, double nowMs) {
    if (!hold.started) {
        hold.started = true;
        hold.lastFrameMs = nowMs;
        hold.credit = 0.0;
        return 1;
    }
    // A clock that went back earns nothing, now or when it comes forward again.
    if (nowMs > hold.lastFrameMs) {
        const double earned = (nowMs - hold.lastFrameMs) / hold.periodMs;
        hold.lastFrameMs = nowMs;
        const bool stalled = earned > maxStepsPerFrame + maxCarry;
        hold.credit = stalled ? maxStepsPerFrame : std::min(hold.credit + earned, maxStepsPerFrame + maxCarry);
    }
    int steps = static_cast<int>(std::floor(hold.credit + roundingAllowance));
    if (steps < 1 && hold.credit + roundingAllowance >= 1.0 - maxLead) {
        steps = 1;
    }
    steps = std::clamp(steps, 0, maxStepsPerFrame);
    hold.credit -= steps;
    return steps;
}

void setStepSpeed(StepHold& hold, int percent) {
    hold.periodMs = percent > 0 ? stepPeriodMs * 100.0 / percent : stepPeriodMs;
}

void restartSteps(StepHold& hold) { hold.started = false; }

}  // namespace support
