// Puts the global game state back to how start-up leaves it, so that every
// test starts from a fresh formation whatever ran before it in the process.
#pragma once

#include <gtest/gtest.h>

#include "game/game.h"
#include "gl_recorder.h"

void resetGame();

class GameTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetGame();
        recorder::reset();
    }
};

// Runs `calls` idle steps.
void runIdle(int calls);
