#include "support/native/native.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <thread>

#include "support/controls/controls.h"

namespace support {

int framesPerSecondFrom(const char* setting, bool* malformed) {
    if (malformed) {
        *malformed = false;
    }
    const std::string trimmed = trimmedSetting(setting);
    if (trimmed.empty()) {
        return defaultFramesPerSecond;
    }
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(trimmed.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || value < 0 || value > maxFramesPerSecond) {
        if (malformed) {
            *malformed = true;
        }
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
    if (now - pacer.deadline > pacer.period) {
        pacer.deadline = now;
    }
    return pacer.deadline;
}

namespace {

// SAUCERS_FPS, when set, wins over the player's speed.
FramePacer pacerFromEnvironment() {
    const char* setting = std::getenv("SAUCERS_FPS");
    const int atSpeed = framesPerSecondAt(pacedSpeed());
    bool malformed = false;
    const int framesPerSecond = framesPerSecondFrom(setting, &malformed);
    if (malformed) {
        reportBadSetting("SAUCERS_FPS", setting, std::to_string(atSpeed).c_str());
    }
    return makePacer(malformed || trimmedSetting(setting).empty() ? atSpeed : framesPerSecond);
}

}  // namespace

void waitForNextFrame() {
    static FramePacer pacer = pacerFromEnvironment();
    if (pacer.period == PacerClock::duration::zero()) {
        return;
    }
    std::this_thread::sleep_until(nextFrameDue(pacer, PacerClock::now()));
}

}  // namespace support
