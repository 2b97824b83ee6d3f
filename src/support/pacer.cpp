/*
 * Holds the calling loop to a frame rate by sleeping until deadlines one period apart, with the
 * rate read from the environment at the first wait.
 */
#include "support/pacer.h"

#include <cerrno>
#include <cstdlib>
#include <thread>

namespace support {

int framesPerSecondFrom(const char* setting) {
    if (!setting || !*setting) {
        return defaultFramesPerSecond;
    }
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(setting, &end, 10);
    // Trailing characters, overflow and values out of range give the default; 0 is accepted and
    // means no waiting.
    if (errno != 0 || *end != '\0' || value < 0 || value > maxFramesPerSecond) {
        return defaultFramesPerSecond;
    }
    return static_cast<int>(value);
}

FramePacer makePacer(int framesPerSecond) {
    FramePacer pacer;
    if (framesPerSecond > 0) {
        pacer.period = std::chrono::duration_cast<PacerClock::duration>(std::chrono::duration<double>(1.0 / framesPerSecond));
    }
    return pacer;
}

PacerClock::time_point nextFrameDue(FramePacer& pacer, PacerClock::time_point now) {
    if (!pacer.started) {
        pacer.started = true;
        pacer.deadline = now;
        return now;
    }
    pacer.deadline += pacer.period;
    // A small delay is caught up by the next deadlines, but once more than a whole period late,
    // pacing restarts from now instead of rushing frames.
    if (now - pacer.deadline > pacer.period) {
        pacer.deadline = now;
    }
    return pacer.deadline;
}

void waitForNextFrame() {
    static FramePacer pacer = makePacer(framesPerSecondFrom(std::getenv("SAUCERS_FPS")));
    if (pacer.period == PacerClock::duration::zero()) {
        return;
    }
    std::this_thread::sleep_until(nextFrameDue(pacer, PacerClock::now()));
}

}  // namespace support
