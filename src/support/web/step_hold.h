// Holding the game to 60 steps a second where the display sets the frame
// rate (the browser), as the desktop's pacer does by waiting. Plain
// arithmetic on frame times in milliseconds, no clock of its own.
#pragma once

namespace support {

constexpr double stepsPerSecond = 60.0;
constexpr double stepPeriodMs = 1000.0 / stepsPerSecond;

struct StepHold {
    double credit = 0.0;  // in steps
    double lastFrameMs = 0.0;
    bool started = false;
};

// Whether the frame drawn at `nowMs` is followed by a game step: at most one
// per frame, 60 a second on a faster display, one for every frame on a
// display at 60 frames a second or fewer, however unevenly they come.
bool stepDue(StepHold& hold, double nowMs);

}  // namespace support
