#include <algorithm>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "support/web/step_hold.h"

namespace {

using support::maxStepsPerFrame;
using support::StepHold;
using support::stepPeriodMs;
using support::stepsDue;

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

struct Frames {
    int steps = 0;
    int fewest = 1 << 30;  // in one frame
    int most = 0;
    std::vector<int> perFrame;
};

Frames run(StepHold& hold, const std::vector<double>& times) {
    Frames r;
    for (const double t : times) {
        const int n = stepsDue(hold, t);
        r.steps += n;
        r.fewest = std::min(r.fewest, n);
        r.most = std::max(r.most, n);
        r.perFrame.push_back(n);
    }
    return r;
}

// Steps the game owes from the first frame to the last: real time.
double realTimeSteps(const std::vector<double>& times) { return 1.0 + (times.back() - times.front()) / stepPeriodMs; }

struct Display {
    double hertz;
    double jitterMs;
};

TEST(StepHold, SixtyStepsASecondAndAtMostOneAFrameOnDisplaysFasterThanSixtyHertz) {
    const Display displays[] = {{61, 2},  {75, 0},    {90, 1},  {120, 0}, {120, 2},
                                {144, 0}, {144, 1.5}, {165, 1}, {240, 1}, {240, 1.9}};
    for (const Display& d : displays) {
        StepHold hold;
        const std::vector<double> times = frameTimes(d.hertz, d.jitterMs, 10.0);
        const Frames r = run(hold, times);
        EXPECT_NEAR(r.steps, 600, 1) << d.hertz << " Hz, jitter " << d.jitterMs << " ms";
        EXPECT_EQ(r.most, 1) << d.hertz << " Hz, jitter " << d.jitterMs << " ms";
    }
}

// Real time from 60 frames a second down to 15, steady or uneven, and a
// step after every frame: a schedule on a fixed grid lost one step in seven
// at 57 frames a second with a few milliseconds of jitter.
TEST(StepHold, RealTimeAndAStepForEveryFrameFromSixtyDownToFifteenHertz) {
    const Display displays[] = {{60, 0},   {60, 2},  {60, 3.5}, {59, 0.5}, {57, 0}, {57, 3}, {57, 4},
                                {50, 4},   {45, 2},  {30, 0.5}, {30, 4},   {30, 12}, {24, 0.5}, {20, 0.5},
                                {20, 3},   {20, 10}, {15, 0.5}, {15, 2},   {15, 8}};
    for (const Display& d : displays) {
        StepHold hold;
        const std::vector<double> times = frameTimes(d.hertz, d.jitterMs, 10.0);
        const Frames r = run(hold, times);
        EXPECT_NEAR(r.steps, realTimeSteps(times), 1.0) << d.hertz << " Hz, jitter " << d.jitterMs << " ms";
        EXPECT_GE(r.fewest, 1) << d.hertz << " Hz, jitter " << d.jitterMs << " ms";
        EXPECT_LE(r.most, maxStepsPerFrame) << d.hertz << " Hz, jitter " << d.jitterMs << " ms";
    }
}

// A steady display gets the same number of steps every frame after the first.
TEST(StepHold, SteadySlowDisplaysStepEvenly) {
    const struct {
        double hertz;
        int stepsPerFrame;
    } cases[] = {{60, 1}, {30, 2}, {20, 3}, {15, 4}};
    for (const auto& c : cases) {
        StepHold hold;
        const Frames r = run(hold, frameTimes(c.hertz, 0.5, 5.0));
        for (std::size_t frame = 1; frame < r.perFrame.size(); ++frame) {
            ASSERT_EQ(r.perFrame[frame], c.stepsPerFrame) << c.hertz << " Hz, frame " << frame;
        }
    }
}

// Frames in pairs, a short interval after a long one, 57 a second on average.
TEST(StepHold, RealTimeWhenShortAndLongFramesAlternate) {
    StepHold hold;
    std::vector<double> times;
    double t = 1000.0;
    for (int pair = 0; pair < 300; ++pair) {
        times.push_back(t += 30.0);
        times.push_back(t += 5.1);
    }
    const Frames r = run(hold, times);
    EXPECT_NEAR(r.steps, realTimeSteps(times), 1.0);
    EXPECT_GE(r.fewest, 1);
}

// Below 15 frames a second a frame may not take more: the game slows.
TEST(StepHold, SlowerThanFifteenHertzTheGameSlows) {
    const Display displays[] = {{14, 2}, {12, 2}, {10, 3}, {5, 10}, {1, 0}};
    for (const Display& d : displays) {
        StepHold hold;
        const Frames r = run(hold, frameTimes(d.hertz, d.jitterMs, 10.0));
        const std::vector<int> afterFirst(r.perFrame.begin() + 1, r.perFrame.end());
        EXPECT_EQ(*std::min_element(afterFirst.begin(), afterFirst.end()), maxStepsPerFrame) << d.hertz << " Hz";
        EXPECT_EQ(r.most, maxStepsPerFrame) << d.hertz << " Hz";
    }
}

// A hidden tab, a frozen page, a long pause: however long, the first frame
// back takes at most a frame's most steps, and from there the game goes on
// as from a fresh start, with nothing to make up.
TEST(StepHold, AStallOfAnyLengthIsFollowedByTheUsualPaceNotABurst) {
    const Display displays[] = {{144, 1.5}, {60, 3}, {30, 8}, {20, 4}, {15, 2}, {10, 3}};
    for (const double stallMs : {200.0, 2000.0, 600000.0}) {
        for (const Display& d : displays) {
            StepHold hold;
            const std::vector<double> before = frameTimes(d.hertz, d.jitterMs, 2.0, 0.0);
            run(hold, before);
            const double backMs = before.back() + stallMs;
            EXPECT_LE(stepsDue(hold, backMs), maxStepsPerFrame) << d.hertz << " Hz after " << stallMs << " ms";
            StepHold fresh;
            stepsDue(fresh, backMs);
            std::vector<double> after = frameTimes(d.hertz, d.jitterMs, 2.0, backMs);
            after.erase(after.begin());
            EXPECT_EQ(run(hold, after).perFrame, run(fresh, after).perFrame) << d.hertz << " Hz after " << stallMs << " ms";
        }
    }
}

TEST(StepHold, AClockThatGoesBackEarnsNothing) {
    StepHold hold;
    run(hold, frameTimes(120, 0, 1.0, 0.0));
    int steps = 0;
    for (int frame = 0; frame < 100; ++frame) {
        steps += stepsDue(hold, 500.0);
    }
    EXPECT_LE(steps, 2);
}

}  // namespace

namespace {

TEST(StepHold, ASlowerGameStepsItsShareOfSixtyASecondOnAnyDisplay) {
    const Display displays[] = {{144, 1.5}, {60, 3}, {30, 8}, {20, 4}};
    for (const int percent : {100, 75, 50}) {
        for (const Display& d : displays) {
            StepHold hold;
            support::setStepSpeed(hold, percent);
            const std::vector<double> times = frameTimes(d.hertz, d.jitterMs, 10.0);
            const double wanted = 60.0 * percent / 100.0 * 10.0;
            EXPECT_NEAR(run(hold, times).steps, wanted, wanted * 0.02) << percent << " % at " << d.hertz << " Hz";
        }
    }
}

// Paused, the page calls no step at all; resumed, it takes up the pace the
// way a fresh start does, whatever the pause's length.
TEST(StepHold, ResumedAfterAPauseThePaceGoesOnWithoutABurst) {
    for (const int percent : {100, 50}) {
        for (const double pauseMs : {500.0, 5000.0, 600000.0}) {
            StepHold hold;
            support::setStepSpeed(hold, percent);
            const std::vector<double> before = frameTimes(60, 2, 2.0, 0.0);
            run(hold, before);
            support::restartSteps(hold);
            std::vector<double> after = frameTimes(60, 2, 2.0, before.back() + pauseMs);
            const Frames resumed = run(hold, after);
            EXPECT_EQ(resumed.perFrame.front(), 1) << percent << " % after " << pauseMs << " ms";
            EXPECT_LE(resumed.most, 1) << percent << " % after " << pauseMs << " ms";
            EXPECT_NEAR(resumed.steps, realTimeSteps(after) * percent / 100.0, 2.0);
        }
    }
}

}  // namespace
