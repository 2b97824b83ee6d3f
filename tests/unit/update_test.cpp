/*
 * Checks the idle step: march and reversal of the fleet, aiming, limits, flight of shots, hits,
 * and both endings. The tests write positions and counters into the globals, call idle, and read
 * them back, so many expected values include one step of movement: 0.1 sideways for a saucer, 0.5
 * for a shot. The order inside the step matters throughout. Saucers move and then aim at the
 * cannon before it is brought back inside its limits, and a shot is checked against the field's
 * edge before it moves and against the saucers after.
 */
#include <cmath>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "game_fixture.h"

namespace {

using Update = GameTest;

// The state that must stand still once the game has ended. Shots are not part of it.
struct Snapshot {
    std::vector<Vec3> positions;
    std::vector<float> headings;
    std::vector<bool> active;
    Vec3 cannon;
    float barrel;
    int score, shipsLeft, direction;
    const char* text;

    bool operator==(const Snapshot& o) const {
        auto same = [](const Vec3& a, const Vec3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; };
        // Assumes that both snapshots have the same number of saucers, which holds because
        // snapshot walks the whole fleet.
        for (std::size_t i = 0; i < positions.size(); ++i) {
            if (!same(positions[i], o.positions[i]) || headings[i] != o.headings[i]) {
                return false;
            }
        }
        // text is compared as a pointer: equal means that hudText still points at the same array.
        return active == o.active && same(cannon, o.cannon) && barrel == o.barrel && score == o.score &&
               shipsLeft == o.shipsLeft && direction == o.direction && text == o.text;
    }
};

Snapshot snapshot() {
    Snapshot s;
    for (const Ship* ship : fleet) {
        s.positions.push_back(ship->position);
        s.headings.push_back(ship->heading);
        s.active.push_back(ship->active);
    }
    s.cannon = player.position;
    s.barrel = player.heading;
    s.score = score;
    s.shipsLeft = shipsLeft;
    s.direction = fleetDirection;
    s.text = hudText;
    return s;
}

// Left alone, the fleet reverses on the 220th call and then every 221st,
// dropping half a unit each time, and lands on the 20th reversal.
TEST_F(Update, FleetTimelineWithNobodyShooting) {
    constexpr int reversals = 20;
    std::vector<int> reversalCalls;
    int call = 0;
    // The bound ends the test if the fleet never lands; the expected landing is on call 4419.
    while (!gameOver && call < 10000) {
        // idle can flip the direction, so the old value is kept to recognise a reversal by
        // comparison.
        const int direction = fleetDirection;
        idle();
        ++call;
        if (fleetDirection != direction) {
            reversalCalls.push_back(call);
            // The bottom row starts at 10, so it stands at 0.5 after 19 reversals and at 0 after
            // 20.
            const float expectedBottom = 10.0f - 0.5f * static_cast<float>(reversalCalls.size());
            ASSERT_EQ(fleet[0]->position.y, expectedBottom) << "drop at reversal " << reversalCalls.size();
            // The top row is four rows of 2 above the bottom one, and both must drop by the same
            // amount.
            ASSERT_EQ(fleet[49]->position.y, expectedBottom + 8.0f);
        }
        if (call == 220) {
            // Single-precision steps of 0.1 from -2 land just above 20; a
            // double accumulation would round to 20 itself.
            ASSERT_EQ(fleet[45]->position.x, 20.0000401f);
        }
        // Looks at the calls between the 19th and 20th reversals, when the bottom row marches at y
        // 0.5.
        if (reversalCalls.size() == reversals - 1 && fleetDirection == direction) {
            ASSERT_FALSE(gameOver) << "a saucer at exactly 0.5 must not lose the game";
        }
    }
    ASSERT_EQ(reversalCalls.size(), static_cast<std::size_t>(reversals));
    EXPECT_EQ(reversalCalls.front(), 220);
    for (std::size_t i = 1; i < reversalCalls.size(); ++i) {
        // On the way back column 0 has about 22 units to cover, from x 2 to -20. 220 steps of 0.1
        // only bring it to about the edge, and it must pass the edge to turn.
        EXPECT_EQ(reversalCalls[i] - reversalCalls[i - 1], 221) << "between reversals " << i << " and " << i + 1;
    }
    EXPECT_EQ(call, 220 + 19 * 221);
    EXPECT_TRUE(gameOver);
    EXPECT_STREQ(hudText, "You lost. Press ESC to exit");
    EXPECT_EQ(fleet[0]->position.y, 0.0f);

    const Snapshot before = snapshot();
    // Clears the redisplay requests made while playing, so the count below covers only the ended
    // game.
    recorder::reset();
    runIdle(5);
    EXPECT_TRUE(snapshot() == before) << "an ended game does not move";
    EXPECT_EQ(recorder::count("glutPostRedisplay"), 0u);
}

TEST_F(Update, EveryCallWhilePlayingRequestsARedisplayAndAimsTheFleet) {
    player.position.x = 6.0f;
    idle();
    EXPECT_EQ(recorder::count("glutPostRedisplay"), 1u);
    // Built from the saucer's position after the call. The exact match below therefore also shows
    // that a saucer aims from where its step has taken it.
    Ship aimed(fleet[0]->position.x, fleet[0]->position.y, 0.0f);
    aimed.aimAt(player);
    EXPECT_EQ(fleet[0]->heading, aimed.heading);
    EXPECT_LT(fleet[0]->heading, 0.0f) << "left of the cannon aims to the right";
}

struct EdgeCase {
    const char* what;
    int keepLowColumn, keepHighColumn;  // the only columns left active
    float lowX, highX;                  // their x before the call
    int direction;
    bool turns;
};

// The outermost active columns decide; exactly on the edge does not turn.
const EdgeCase edgeCases[] = {
    {"short of +20", 0, 9, -10.0f, 19.85f, 1, false},
    {"just past +20", 0, 9, -10.0f, 19.95f, 1, true},
    {"short of -20", 0, 9, -19.85f, 0.0f, -1, false},
    {"just past -20", 0, 9, -19.95f, 0.0f, -1, true},
    {"inner columns hold the fleet", 3, 6, -5.0f, 19.95f, 1, true},
    {"right column emptied, inner one short of the edge", 0, 8, -2.0f, 19.0f, 1, false},
};

TEST_F(Update, FleetTurnsOnlyWhenAnOutermostActiveSaucerIsBeyondTheEdge) {
    for (const EdgeCase& c : edgeCases) {
        SCOPED_TRACE(c.what);
        resetGame();
        for (int i = 0; i < fleetSize; ++i) {
            // Integer division gives the column: 0 to 4 are column 0, 5 to 9 column 1.
            const int column = i / fleetRows;
            fleet[i]->active = column == c.keepLowColumn || column == c.keepHighColumn;
            if (column == c.keepLowColumn) {
                fleet[i]->position.x = c.lowX;
            } else if (column == c.keepHighColumn) {
                fleet[i]->position.x = c.highX;
            } else {
                fleet[i]->position.x = 50.0f;  // inactive saucers beyond the edge must not count
            }
        }
        // Two columns of five are left, so the counters become 10 and 40 and still add up to the
        // fleet size.
        shipsLeft = 2 * fleetRows;
        score = fleetSize - shipsLeft;
        fleetDirection = c.direction;
        const float bottomBefore = fleet[c.keepLowColumn * fleetRows]->position.y;
        idle();
        EXPECT_EQ(fleetDirection, c.turns ? -c.direction : c.direction);
        EXPECT_EQ(fleet[c.keepLowColumn * fleetRows]->position.y, c.turns ? bottomBefore - 0.5f : bottomBefore);
        // Index 5 is the bottom of column 1, which no row of the table keeps active.
        EXPECT_EQ(fleet[fleetRows]->position.y, 10.0f) << "inactive saucers do not drop";
    }
}

TEST_F(Update, ExactEdgeValuesNeedNoStepAtAll) {
    // Check the comparison itself, without the step's rounding: stop the march.
    for (Ship* ship : fleet) {
        ship->step.x = 0.0f;
        ship->position.x = 20.0f;
    }
    // Puts one saucer on the left edge while the others stand on the right edge, so both
    // comparisons are tested at equality.
    fleet[0]->position.x = -20.0f;
    idle();
    EXPECT_EQ(fleetDirection, 1);
}

struct LimitCase {
    float heading, x;
    float expectedHeading, expectedX;
};

// The first two rows are one key press beyond the limits, 60 + 4 and 20 + 1; the others lie on or
// inside them and must come back unchanged.
const LimitCase limitCases[] = {
    {64.0f, -21.0f, 60.0f, -20.0f}, {-64.0f, 21.0f, -60.0f, 20.0f}, {60.0f, 20.0f, 60.0f, 20.0f},
    {-60.0f, -20.0f, -60.0f, -20.0f}, {12.0f, 3.0f, 12.0f, 3.0f},
};

TEST_F(Update, CannonAndBarrelAreHeldWithinTheirLimits) {
    for (const LimitCase& c : limitCases) {
        SCOPED_TRACE(testing::Message() << "heading " << c.heading << " x " << c.x);
        // Each row sets both values afresh, so the game need not be reset between rows.
        player.heading = c.heading;
        player.position.x = c.x;
        idle();
        EXPECT_EQ(player.heading, c.expectedHeading);
        EXPECT_EQ(player.position.x, c.expectedX);
        EXPECT_EQ(player.position.y, 0.0f);
    }
}

TEST_F(Update, SaucersAimAtTheCannonBeforeItIsBroughtBack) {
    player.position.x = -25.0f;
    idle();
    Ship probe(fleet[30]->position.x, fleet[30]->position.y, 0.0f);
    // Stands at the cannon's x from before the call. Had the fleet aimed after the limits were
    // applied, its heading would point at -20 instead.
    Ship target(-25.0f, 0.0f, 0.0f);
    probe.aimAt(target);
    EXPECT_EQ(fleet[30]->heading, probe.heading);
    EXPECT_EQ(player.position.x, -20.0f);
}

// Lifts the fleet far above the shot's reach so that it flies free.
void clearTheSky() {
    for (Ship* ship : fleet) {
        ship->position.y += 100.0f;
    }
}

TEST_F(Update, CannonShotRisesAndLeavesOnlyPastThirty) {
    clearTheSky();
    player.fire();
    // The edge is checked before the move. Call 60 takes the shot to 30, call 61 still finds it
    // inside and moves it to 30.5, and call 62 removes it.
    for (int call = 1; call <= 61; ++call) {
        idle();
        ASSERT_NE(player.projectile, nullptr) << "deleted early, on call " << call;
        ASSERT_EQ(player.projectile->position.y, 0.5f * call);
    }
    EXPECT_EQ(player.projectile->position.y, 30.5f) << "at exactly 30 it moved on";
    idle();
    EXPECT_EQ(player.projectile, nullptr) << "deleted at the start of the 62nd call";
}

TEST_F(Update, CannonShotLeavesSidewaysPastTwenty) {
    clearTheSky();
    player.position.x = 20.0f;
    player.heading = -60.0f;
    player.fire();
    // The shot leans right and gains about 0.43 in x per step. The first call finds it at 20 and
    // moves it on, the second finds it beyond the edge.
    idle();
    ASSERT_NE(player.projectile, nullptr) << "20 itself is inside";
    idle();
    EXPECT_EQ(player.projectile, nullptr);
}

struct HitFixture {
    float shotY;  // shot position before the call; it then moves up by 0.5
    bool hit;
};

TEST_F(Update, HitNeedsADistanceStrictlyBelowHalfAUnit) {
    // With the saucer at 10, a shot from 9.05 ends at 9.55, 0.45 away, and hits. From 9.0 or 10.0
    // it ends exactly 0.5 away, below or above, and misses.
    const HitFixture cases[] = {{8.9f, false}, {9.0f, false}, {9.05f, true}, {9.5f, true}, {9.95f, true}, {10.0f, false}};
    for (const HitFixture& c : cases) {
        SCOPED_TRACE(c.shotY);
        resetGame();
        const Ship& target = leaveOneStillSaucer(20, {0.0f, 10.0f, 0.0f});
        fireFromHeight(c.shotY);
        idle();
        // After the move the shot is at shotY + 0.5: exactly 0.5 below 10 is no hit.
        EXPECT_EQ(target.active, !c.hit);
        EXPECT_EQ(player.projectile == nullptr, c.hit);
        // Holds for a hit and a miss alike: a hit moves one from shipsLeft to score, 49 + 1 to 50
        // + 0.
        EXPECT_EQ(score + shipsLeft, fleetSize);
    }
}

TEST_F(Update, OneShotDestroysOnlyTheFirstSaucerInIndexOrder) {
    for (Ship* ship : fleet) {
        ship->step.x = 0.0f;
    }
    // Both saucers share one spot, and the shot rising from 2.8 to 3.3 ends 0.3 from each. Only
    // the search order can decide, and the shot is used up by the first hit.
    fleet[7]->position = {5.0f, 3.0f, 0.0f};
    fleet[3]->position = {5.0f, 3.0f, 0.0f};
    player.position.x = 5.0f;
    player.fire();
    player.projectile->position.y = 2.8f;
    idle();
    EXPECT_FALSE(fleet[3]->active);
    EXPECT_TRUE(fleet[7]->active);
    EXPECT_EQ(player.projectile, nullptr);
    EXPECT_EQ(score, 1);
    EXPECT_EQ(shipsLeft, 49);
}

TEST_F(Update, SaucerShotsFlyOnButADestroyedSaucersShotNeverMovesAgain) {
    fleet[10]->fire();
    fleet[11]->fire();
    // Switched off by hand after firing, which leaves its shot in place without a hit having taken
    // place.
    fleet[11]->active = false;
    const Vec3 frozen = fleet[11]->projectile->position;
    runIdle(100);
    EXPECT_EQ(fleet[11]->projectile->position.y, frozen.y);
    EXPECT_EQ(fleet[11]->projectile->position.x, frozen.x);
    // Fired before any aim, straight down: 100 steps of 0.5 from y 10, far out of the field.
    ASSERT_NE(fleet[10]->projectile, nullptr);
    EXPECT_EQ(fleet[10]->projectile->position.y, -40.0f);
    // The shot keeps the x of its firing, -20 + 4, although its saucer has marched on for 100
    // steps.
    EXPECT_EQ(fleet[10]->projectile->position.x, -16.0f);
}

TEST_F(Update, WinningHitStandsOverALossInTheSameCall) {
    // At y 0.4 the saucer is below the landing height of 0.5, while the shot reaches 0.5 and is
    // only 0.1 away.
    leaveOneStillSaucer(0, {0.0f, 0.4f, 0.0f});
    fireFromHeight(0.0f);
    idle();
    EXPECT_TRUE(gameOver);
    EXPECT_STREQ(hudText, "You won! Press ESC to exit");
    EXPECT_EQ(score, 50);
    EXPECT_EQ(shipsLeft, 0);
}

TEST_F(Update, DropBelowTheThresholdLosesInTheSameCallButTheCallCompletes) {
    for (Ship* ship : fleet) {
        // 10 - 9.1 leaves the bottom row at about 0.9, and the drop of 0.5 at the turn takes it to
        // about 0.4, under the threshold.
        ship->position.y -= 9.1f;  // bottom row just under 1
    }
    for (int i = 45; i < fleetSize; ++i) {
        fleet[i]->position.x = 20.0f;  // the rightmost column passes the edge this call
    }
    // Beyond the stop, to show that the step goes on to the limits after the game has been lost.
    player.heading = 70.0f;
    idle();
    EXPECT_TRUE(gameOver);
    EXPECT_STREQ(hudText, "You lost. Press ESC to exit");
    EXPECT_EQ(player.heading, 60.0f) << "the limits still apply in the losing call";
}

TEST(Distance, IsEuclideanInAllThreeAxes) {
    EXPECT_EQ(distance({0, 0, 0}, {3, 4, 0}), 5.0f);
    EXPECT_EQ(distance({1, 2, 3}, {1, 2, 3}), 0.0f);
    // Differs in z alone, so a distance taken only in x and y would give 0.
    EXPECT_EQ(distance({0, 0, 2}, {0, 0, -2}), 4.0f);
}

// endGame does not protect an earlier result. Where a win and a loss fall due in one step, the win
// therefore has to be the last one reported.
TEST_F(Update, EndGameTheLastCallStands) {
    endGame(false);
    endGame(true);
    EXPECT_TRUE(gameOver);
    EXPECT_STREQ(hudText, "You won! Press ESC to exit");
}

}  // namespace
