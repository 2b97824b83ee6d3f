// Holding the game to 60 steps a second where the display sets the frame
// rate (the browser), as the desktop's pacer does by waiting. Plain
// arithmetic on frame times in milliseconds, no clock of its own.
#pragma once

namespace support {

constexpr double stepsPerSecond = 60.0;
constexpr double stepPeriodMs = 1000.0 / stepsPerSecond;
// Enough for 60 steps a second down to 15 frames a second; below that the
// game slows rather than jumping.
constexpr int maxStepsPerFrame = 4;

struct StepHold {
    double periodMs = stepPeriodMs;  // longer for a slower game
    double credit = 0.0;  // in steps
    double lastFrameMs = 0.0;
    bool started = false;
};

// How many game steps follow the frame drawn at `nowMs`: 60 a second
// whatever the frame rate from 15 to 60 frames a second, steady or uneven,
// at least one for every such frame; at most one a frame on a faster
// display, and at most maxStepsPerFrame on any, a stall included.
int stepsDue(StepHold& hold, double nowMs);

// The game at `percent` of its pace, from the next frame on.
void setStepSpeed(StepHold& hold, int percent);

// Held (a pause), the next frame takes up the pace again as a first frame
// does: one step, nothing made up.
void restartSteps(StepHold& hold);

}  // namespace support
