#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "support/web/step_hold.h"

namespace {

using support::StepHold;
using support::stepDue;

// Frame times of a display at `hertz`, each moved by up to `jitterMs` either
// way (a fixed pseudo-random sequence), for `seconds` of page time.
std::vector<double> frameTimes(double hertz, double jitterMs, double seconds, double startMs = 1000.0) {
    std::vector<double> times;
    std::uint32_t seed = 12345;
    const double period = 1000.0 / hertz;
    for (int frame = 0; frame * period < seconds * 1000.0; ++frame) {
        seed = seed * 1664525u + 1013904223u;
        const double unit = static_cast<double>(seed >> 8) / static_cast<double>(1u << 24);  // [0, 1)
        times.push_back(startMs + frame * period + (2.0 * unit - 1.0) * jitterMs);
    }
    return times;
}

int stepsOver(StepHold& hold, const std::vector<double>& times) {
    int steps = 0;
    for (const double t : times) {
        steps += stepDue(hold, t) ? 1 : 0;
    }
    return steps;
}

TEST(StepHold, SixtyStepsASecondOnDisplaysAtSixtyHertzOrFaster) {
    struct Case {
        double hertz;
        double jitterMs;
    } cases[] = {{60, 0}, {60, 2}, {60, 3.5}, {75, 0}, {90, 1}, {120, 0}, {120, 2}, {144, 0}, {144, 1.5}, {165, 1}, {240, 1}};
    constexpr double seconds = 10.0;
    for (const Case& c : cases) {
        StepHold hold;
        const std::vector<double> times = frameTimes(c.hertz, c.jitterMs, seconds);
        const int steps = stepsOver(hold, times);
        EXPECT_NEAR(steps, 600, 1) << c.hertz << " Hz, jitter " << c.jitterMs << " ms, " << times.size() << " frames";
    }
}

TEST(StepHold, OneStepPerFrameOnSlowerDisplays) {
    for (const double hertz : {24.0, 30.0, 50.0, 59.0}) {
        StepHold hold;
        const std::vector<double> times = frameTimes(hertz, 0.5, 10.0);
        EXPECT_EQ(stepsOver(hold, times), static_cast<int>(times.size())) << hertz << " Hz";
    }
}

TEST(StepHold, FirstFrameStepsAndFasterFramesAlternate) {
    StepHold hold;
    // 120 Hz: step, wait, step, wait ...
    const bool expected[] = {true, false, true, false, true, false, true, false};
    for (int frame = 0; frame < 8; ++frame) {
        EXPECT_EQ(stepDue(hold, 5000.0 + frame * (1000.0 / 120)), expected[frame]) << "frame " << frame;
    }
}

TEST(StepHold, AStallIsFollowedBySixtyStepsASecondNotABurst) {
    StepHold hold;
    stepsOver(hold, frameTimes(144, 0, 2.0, 0.0));
    // The tab was hidden for three seconds; at 144 Hz a catch-up would step
    // every frame for a while.
    const std::vector<double> after = frameTimes(144, 0, 1.0, 5000.0);
    EXPECT_NEAR(stepsOver(hold, after), 60, 1);
}

}  // namespace
