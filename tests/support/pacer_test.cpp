#include <chrono>

#include <gtest/gtest.h>

#include "support/native/native.h"

namespace {

using namespace std::chrono_literals;
using support::FramePacer;
using support::PacerClock;
using support::makePacer;
using support::nextFrameDue;

// Unset, empty and blank settings give 60 quietly, while text that is no whole number from 0 to
// 1000 gives 60 and is reported as malformed. Spaces around a number are allowed, but not inside
// it.
TEST(PacerSetting, ParsesWholeRatesAndFallsBackToTheDefault) {
    struct Case {
        const char* setting;
        int rate;
        bool malformed;
    } cases[] = {{nullptr, 60, false}, {"", 60, false},    {"0", 0, false},    {"30", 30, false},
                 {"144", 144, false},  {"1000", 1000, false}, {"1001", 60, true}, {"-5", 60, true},
                 {"abc", 60, true},    {"fast", 60, true},  {"60x", 60, true},  {"2.5", 60, true},
                 {"99999999999999999999", 60, true}, {" 60", 60, false}, {"60 ", 60, false},
                 {"\t30\n", 30, false}, {"   ", 60, false}, {"6 0", 60, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting ? c.setting : "(unset)");
        // Starts as the opposite of what is expected, so a call that never writes the flag fails.
        bool malformed = !c.malformed;
        EXPECT_EQ(support::framesPerSecondFrom(c.setting, &malformed), c.rate);
        EXPECT_EQ(malformed, c.malformed);
        EXPECT_EQ(support::framesPerSecondFrom(c.setting), c.rate);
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
    // A wake-up at 23 ms gets 40 ms as its next deadline, not 43.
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
    // The stall moved the grid: deadlines now count from 1020 ms, so the next is 1040 ms.
    EXPECT_EQ(nextFrameDue(pacer, afterStall + 1ms), afterStall + 20ms);
}

}  // namespace
