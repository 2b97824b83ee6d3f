// Frame pacing: the game steps once per idle call, so the loop is held to a
// steady frame rate here rather than left to run as fast as GLUT can.
#pragma once

#include <chrono>

namespace support {

using PacerClock = std::chrono::steady_clock;

constexpr int defaultFramesPerSecond = 60;
constexpr int maxFramesPerSecond = 1000;

struct FramePacer {
    PacerClock::duration period{};  // zero: unpaced
    PacerClock::time_point deadline{};
    bool started = false;
};

// The rate SAUCERS_FPS asks for: a whole number from 0 (unpaced) to
// maxFramesPerSecond, spaces around it ignored; anything else, or nothing,
// gives the default. Sets
// *malformed, if given, when there was a setting and it was not understood.
int framesPerSecondFrom(const char* setting, bool* malformed = nullptr);

FramePacer makePacer(int framesPerSecond);

// Advances the pacer by one frame and returns when that frame is due.
// Deadlines are absolute, so sleeping late does not accumulate drift; after a
// stall of more than a frame the schedule restarts from `now` instead of
// racing to catch up.
PacerClock::time_point nextFrameDue(FramePacer& pacer, PacerClock::time_point now);

// Sleeps until the next frame of the process's own pacer is due.
void waitForNextFrame();

}  // namespace support
