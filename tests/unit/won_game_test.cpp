#include <cmath>

#include <gtest/gtest.h>

#include "game_fixture.h"

namespace {

constexpr float shotSpeed = 0.5f;
constexpr float fleetSpeed = 0.1f;
constexpr float aimTolerance = 0.3f;

// The lowest active index is the bottom saucer of the leftmost column left,
// so nothing stands between it and a shot from below.
const Ship* nextTarget() {
    for (const Ship* ship : fleet) {
        if (ship->active) {
            return ship;
        }
    }
    return nullptr;
}

// Where the target will be when a shot fired now reaches its height,
// assuming the fleet does not turn on the way.
float interceptX(const Ship& target) {
    const float callsToReach = target.position.y / shotSpeed;
    return target.position.x + static_cast<float>(fleetDirection) * fleetSpeed * callsToReach;
}

// A player with the barrel straight up: walk under the interception point,
// fire when it lines up, and wait for the shot to hit or leave.
void playOneCall() {
    const Ship* target = nextTarget();
    const float wanted = interceptX(*target);
    const float stand = std::round(wanted);
    if (player.position.x < stand) {
        keyboard('d', 0, 0);
    } else if (player.position.x > stand) {
        keyboard('a', 0, 0);
    } else if (!player.projectile && std::fabs(wanted - stand) < aimTolerance) {
        keyboard(' ', 0, 0);
    }
    idle();
    display();
}

TEST_F(GameTest, AWholeGameIsWonThroughTheCallbacks) {
    recorder::setRecording(false);
    constexpr int callLimit = 4419;  // the fleet would land on this call
    int calls = 0;
    while (!gameOver && calls < callLimit) {
        playOneCall();
        ++calls;
        ASSERT_EQ(score + shipsLeft, fleetSize) << "after call " << calls;
    }
    ASSERT_TRUE(gameOver) << "not won within " << callLimit << " calls; score " << score;
    EXPECT_STREQ(hudText, "You won! Press ESC to exit");
    EXPECT_EQ(score, 50);
    EXPECT_EQ(shipsLeft, 0);
    for (const Ship* ship : fleet) {
        EXPECT_FALSE(ship->active);
    }
    std::printf("won after %d calls\n", calls);
}

}  // namespace
