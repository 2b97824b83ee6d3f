// Holding the game to 60 steps a second where the display sets the frame
// rate (the browser), as the desktop's pacer does by waiting. Plain
// arithmetic on frame times in milliseconds, no clock of its own.
#pragma once

namespace support {

constexpr double stepsPerSecond = 60.0;
constexpr double stepPeriodMs = 1000.0 / stepsPerSecond;

struct StepHold {
    double nextStepMs = 0.0;
    bool started = false;
};

// Whether the frame drawn at `nowMs` is followed by a game step: at most one
// per frame, never more than 60 a second on a faster display, one per frame
// on a slower one. The schedule keeps to a fixed grid so that frame jitter
// neither drops nor adds steps, and restarts from `nowMs` once it falls a
// step behind, so that a stall (a hidden tab) is not followed by a burst.
bool stepDue(StepHold& hold, double nowMs);

}  // namespace support
