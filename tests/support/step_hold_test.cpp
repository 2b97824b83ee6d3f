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
    } cases[] = {{61, 2},  {75, 0},  {90, 1},  {120, 0}, {120, 2},
                 {144, 0}, {144, 1.5}, {165, 1}, {240, 1}, {240, 1.9}};
    constexpr double seconds = 10.0;
    for (const Case& c : cases) {
        StepHold hold;
        const std::vector<double> times = frameTimes(c.hertz, c.jitterMs, seconds);
        EXPECT_NEAR(stepsOver(hold, times), 600, 1) << c.hertz << " Hz, jitter " << c.jitterMs << " ms, "
                                                    << times.size() << " frames";
    }
}

// A frame that comes early after a late one still steps: at 57 frames a
// second with a few milliseconds of jitter, a schedule on a fixed grid lost
// one step in seven.
TEST(StepHold, AStepForEveryFrameAtSixtyFramesASecondOrFewer) {
    struct Case {
        double hertz;
        double jitterMs;
    } cases[] = {{24, 0.5}, {30, 0.5}, {30, 12}, {50, 4}, {57, 0}, {57, 3}, {57, 4}, {59, 0.5}, {60, 0}, {60, 2},
                 {60, 3.5}};
    for (const Case& c : cases) {
        StepHold hold;
        const std::vector<double> times = frameTimes(c.hertz, c.jitterMs, 10.0);
        EXPECT_EQ(stepsOver(hold, times), static_cast<int>(times.size())) << c.hertz << " Hz, jitter " << c.jitterMs
                                                                           << " ms";
    }
}

// Frames in pairs, a short interval after a long one, 57 a second on average.
TEST(StepHold, AStepForEveryFrameWhenShortAndLongFramesAlternate) {
    StepHold hold;
    std::vector<double> times;
    double t = 1000.0;
    for (int pair = 0; pair < 300; ++pair) {
        times.push_back(t += 30.0);
        times.push_back(t += 5.1);
    }
    EXPECT_EQ(stepsOver(hold, times), static_cast<int>(times.size()));
}

TEST(StepHold, TheFirstFrameStepsAndFasterFramesThenAlternate) {
    StepHold hold;
    // 120 Hz: the first frames use the step in hand, then every other frame.
    const bool expected[] = {true, true, true, false, true, false, true, false, true, false};
    for (int frame = 0; frame < 10; ++frame) {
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

TEST(StepHold, AClockThatGoesBackEarnsNothing) {
    StepHold hold;
    stepsOver(hold, frameTimes(120, 0, 1.0, 0.0));
    int steps = 0;
    for (int frame = 0; frame < 100; ++frame) {
        steps += stepDue(hold, 500.0) ? 1 : 0;
    }
    EXPECT_LE(steps, 2);
}

}  // namespace
