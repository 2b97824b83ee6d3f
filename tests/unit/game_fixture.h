// The fixture of the game's tests: a fresh formation and an empty recording.
#pragma once

#include <gtest/gtest.h>

#include "game/game.h"
#include "cue_recorder.h"
#include "game_reset.h"
#include "gl_recorder.h"

class GameTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetGame();
        recorder::reset();
        cueLog::reset();
    }
};

// Runs `calls` idle steps.
void runIdle(int calls);

// The last saucer of an otherwise destroyed fleet, standing still at `at`.
Ship& leaveOneStillSaucer(int index, const Vec3& at);

// The cannon's shot, straight up from the cannon's x at height `y`.
void fireFromHeight(float y);
