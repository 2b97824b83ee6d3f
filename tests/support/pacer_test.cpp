#include <chrono>

#include <gtest/gtest.h>

#include "support/pacer.h"

namespace {

using namespace std::chrono_literals;
using support::FramePacer;
using support::PacerClock;
using support::makePacer;
using support::nextFrameDue;

TEST(PacerSetting, ParsesWholeRatesAndFallsBackToTheDefault) {
    struct Case {
        const char* setting;
        int rate;
    } cases[] = {{nullptr, 60}, {"", 60},     {"0", 0},    {"30", 30},  {"144", 144}, {"1000", 1000},
                 {"1001", 60},  {"-5", 60},   {"abc", 60}, {"60x", 60}, {"2.5", 60},  {"99999999999999999999", 60}};
    for (const Case& c : cases) {
        EXPECT_EQ(support::framesPerSecondFrom(c.setting), c.rate) << (c.setting ? c.setting : "(unset)");
    }
}

TEST(Pacer, ZeroRateIsUnpaced) { EXPECT_EQ(makePacer(0).period, PacerClock::duration::zero()); }

TEST(Pacer, DeadlinesAreAbsoluteSoLateWakeUpsDoNotDrift) {
    FramePacer pacer = makePacer(50);
    ASSERT_EQ(pacer.period, 20ms);
    const PacerClock::time_point start{};
    EXPECT_EQ(nextFrameDue(pacer, start), start);
    // Each wake-up is 3 ms late; the schedule stays on the 20 ms grid.
    PacerClock::time_point now = start;
    for (int frame = 1; frame <= 100; ++frame) {
        const PacerClock::time_point due = nextFrameDue(pacer, now);
        EXPECT_EQ(due, start + frame * 20ms);
        now = due + 3ms;
    }
}

TEST(Pacer, AShortLateFrameIsCaughtUpALongStallResynchronises) {
    FramePacer pacer = makePacer(50);
    const PacerClock::time_point start{};
    nextFrameDue(pacer, start);
    // 15 ms late for the next deadline: still due at once, on the grid.
    EXPECT_EQ(nextFrameDue(pacer, start + 35ms), start + 20ms);
    // A stall of a second: restart from now instead of racing through 50 frames.
    const PacerClock::time_point afterStall = start + 1020ms;
    EXPECT_EQ(nextFrameDue(pacer, afterStall), afterStall);
    EXPECT_EQ(nextFrameDue(pacer, afterStall + 1ms), afterStall + 20ms);
}

}  // namespace
