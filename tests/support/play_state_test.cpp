#include <gtest/gtest.h>

#include "support/controls/controls.h"

namespace {

TEST(PlayState, PauseHoldsTheGamesKeysAndShowsUntilResumed) {
    support::PlayState state;
    EXPECT_TRUE(support::gameTakesKeys(state));
    EXPECT_FALSE(support::anyNote(support::fieldNotes(state, 0.0)));
    support::togglePause(state);
    EXPECT_FALSE(support::gameTakesKeys(state));
    EXPECT_EQ(support::fieldNotes(state, 0.0).centre, "Paused");
    // A time far ahead shows that the pause note does not run out as the mute notice does.
    EXPECT_EQ(support::fieldNotes(state, 1e9).centre, "Paused");
    support::togglePause(state);
    EXPECT_TRUE(support::gameTakesKeys(state));
    EXPECT_FALSE(support::anyNote(support::fieldNotes(state, 1e9)));
}

// The notice lasts from the toggle up to, but not including, 1000 ms later: switched at 1000, it
// still shows at 1999 and is gone at 2000. A new toggle starts the second afresh, so the one at
// 5500 replaces "Sound on" and shows until 6500, not 6000.
TEST(PlayState, MuteShowsItsNewStateForASecond) {
    support::PlayState state;
    struct Step {
        bool toggle;
        double atMs;
        const char* notice;
    } steps[] = {
        {true, 1000.0, "Sound off"}, {false, 1999.0, "Sound off"}, {false, 2000.0, ""},
        {true, 5000.0, "Sound on"},  {true, 5500.0, "Sound off"},  {false, 6400.0, "Sound off"},
        {false, 6500.0, ""},
    };
    for (const Step& s : steps) {
        if (s.toggle) {
            support::toggleMute(state, s.atMs);
        }
        // Read after the toggle at the same instant, so a notice must show from its very first
        // millisecond.
        EXPECT_EQ(support::fieldNotes(state, s.atMs).notice, s.notice) << s.atMs;
    }
    // Three toggles from a state that began with sound leave it muted; the notice running out
    // changes nothing in that.
    EXPECT_TRUE(state.muted);
}

TEST(PlayState, WithTheSoundOffForTheRunMuteChangesNothingAndSaysWhy) {
    support::PlayState state;
    state.soundOff = true;
    for (const double atMs : {1000.0, 1500.0}) {
        support::toggleMute(state, atMs);
        EXPECT_FALSE(state.muted);
        EXPECT_EQ(support::fieldNotes(state, atMs + 999.0).notice, "Sound off for this run");
    }
    EXPECT_EQ(support::fieldNotes(state, 2500.0).notice, "");
}

TEST(PlayState, TheSettingsNoteShowsForFiveSecondsFromTheFirstFrame) {
    support::PlayState state;
    EXPECT_FALSE(support::startSettingsNote(state, 0.0));
    EXPECT_FALSE(support::anyNote(support::fieldNotes(state, 0.0)));
    state.settingsNote = "settings.conf: 2 lines ignored";
    EXPECT_EQ(support::fieldNotes(state, 0.0).settings, "");
    EXPECT_TRUE(support::startSettingsNote(state, 1000.0));
    EXPECT_FALSE(support::startSettingsNote(state, 3000.0));
    for (const double atMs : {1000.0, 5999.0}) {
        EXPECT_EQ(support::fieldNotes(state, atMs).settings, "settings.conf: 2 lines ignored");
        EXPECT_TRUE(support::anyNote(support::fieldNotes(state, atMs)));
    }
    EXPECT_EQ(support::fieldNotes(state, 6000.0).settings, "");
    EXPECT_FALSE(support::anyNote(support::fieldNotes(state, 6000.0)));
}

// The frame rate is that share of 60, so 75 % gives 45. Full speed leaves the corner empty.
TEST(PlayState, ASlowerGameSaysSoInTheCornerAndPacesItsFrames) {
    struct Case {
        int percent;
        const char* corner;
        int framesPerSecond;
    } cases[] = {{100, "", 60}, {75, "Speed 75 %", 45}, {50, "Speed 50 %", 30}};
    for (const Case& c : cases) {
        support::PlayState state;
        state.speedPercent = c.percent;
        EXPECT_EQ(support::fieldNotes(state, 0.0).corner, c.corner);
        EXPECT_EQ(support::framesPerSecondAt(c.percent), c.framesPerSecond);
    }
}

}  // namespace

namespace {

// The environment (or the page's address) wins over what the player kept.
TEST(PlayState, TheEnvironmentWinsOverTheKeptSpeedAndSound) {
    struct SpeedCase {
        const char* setting;
        // 0 stands for nothing kept, and then the speed is 100 unless the setting gives one. A
        // setting that is empty or not understood counts as absent: "fast" with 75 kept starts at
        // 75.
        int kept;
        int speed;
    } speeds[] = {
        {nullptr, 0, 100}, {nullptr, 75, 75}, {"50", 75, 50}, {" 100 ", 50, 100},
        {"", 50, 50},      {"fast", 75, 75},  {"fast", 0, 100},
    };
    for (const SpeedCase& c : speeds) {
        EXPECT_EQ(support::startingSpeed(c.setting, c.kept), c.speed) << (c.setting ? c.setting : "(unset)") << " " << c.kept;
    }
    using support::Switch;
    // An "on" or "1" overrides a kept `off`. An empty or unknown word such as "loud" leaves the
    // kept switch to decide.
    struct SoundCase {
        const char* setting;
        Switch kept;
        bool muted;
    } sounds[] = {
        {nullptr, Switch::unset, false}, {nullptr, Switch::off, true}, {nullptr, Switch::on, false},
        {"on", Switch::off, false},      {"1", Switch::off, false},    {"loud", Switch::off, true},
        {"off", Switch::unset, false},   {"", Switch::off, true},
    };
    for (const SoundCase& c : sounds) {
        EXPECT_EQ(support::startsMuted(c.setting, c.kept), c.muted) << (c.setting ? c.setting : "(unset)");
    }
}

}  // namespace
