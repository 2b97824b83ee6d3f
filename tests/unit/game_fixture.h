// The fixture of the game's tests: a fresh formation and an empty recording.
#pragma once

#include <gtest/gtest.h>

#include "game/game.h"
#include "game_reset.h"
#include "gl_recorder.h"

class GameTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetGame();
        recorder::reset();
    }
};

// Runs `calls` idle steps.
void runIdle(int calls);
