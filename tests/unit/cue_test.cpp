/*
 * Checks which cues the game logs, in what order and in which idle step. Each test drives the game
 * through its key and idle callbacks, then reads cueLog by index, and asserts the count first so
 * that the index exists. The fixture empties the log before a test; loops over several cases reset
 * the game and the log themselves.
 */
#include <GL/glut.h>
#include <gtest/gtest.h>

#include "game_fixture.h"

namespace {

using Cues = GameTest;
using cueLog::Kind;

// Left alone, the bottom row lands on this call.
constexpr int landingCall = 220 + 19 * 221;

void winWithTheLastSaucer() {
    leaveOneStillSaucer(7, {3.0f, 5.0f, 0.0f});
    // The shot starts from the cannon's x at the moment of firing, so x has to be set first. It
    // then rises from 4.6 to 5.1 in the one idle step, 0.1 from the saucer at y 5.
    player.position.x = 3.0f;
    fireFromHeight(4.6f);
    idle();
}

TEST_F(Cues, SpaceCuesOneShotWithTheNumberOfSaucersFiringBack) {
    for (int active : {50, 49, 7, 1}) {
        SCOPED_TRACE(active);
        resetGame();
        cueLog::reset();
        for (int i = 0; i < fleetSize - active; ++i) {
            // 7 and 50 share no factor, so each i picks a different saucer: 0, 7, 14 and so on,
            // with 6 following 49. For active 1 that switches off 49 distinct saucers.
            fleet[(i * 7) % fleetSize]->active = false;
        }
        keyboard(' ', 0, 0);
        ASSERT_EQ(cueLog::count(), 1u);
        EXPECT_EQ(cueLog::at(0).kind, Kind::fired);
        EXPECT_EQ(cueLog::at(0).saucersFiring, active);
    }
}

TEST_F(Cues, MovingTurningAndMarchingCueNothing) {
    const unsigned char keys[] = {'a', 'd', 'A', 'x', 0};
    for (unsigned char key : keys) {
        keyboard(key, 0, 0);
    }
    special(GLUT_KEY_LEFT, 0, 0);
    special(GLUT_KEY_RIGHT, 0, 0);
    runIdle(500);  // past the first two reversals
    EXPECT_EQ(cueLog::count(), 0u);
}

// Twelve steps left and fire: after 20 calls the shot meets the bottom
// saucer of column 3, which has marched from -14 to -12.
TEST_F(Cues, AHitCuesTheSaucersXOnceInTheCallThatDestroysIt) {
    for (int i = 0; i < 12; ++i) {
        keyboard('a', 0, 0);
    }
    keyboard(' ', 0, 0);
    int calls = 0;
    // A shot fired straight up stays in flight for 61 calls, so a miss ends the loop and the
    // ASSERT below reports it.
    while (score == 0 && calls < 61) {
        EXPECT_EQ(cueLog::count(), 1u) << "before call " << calls;
        idle();
        ++calls;
    }
    ASSERT_EQ(score, 1);
    EXPECT_EQ(calls, 20);
    ASSERT_FALSE(fleet[15]->active);
    ASSERT_EQ(cueLog::count(), 2u);
    EXPECT_EQ(cueLog::at(1).kind, Kind::saucerDestroyed);
    // A destroyed saucer stays where it was hit, so its x can still be compared exactly with the
    // cue's.
    EXPECT_EQ(cueLog::at(1).x, fleet[15]->position.x);
    EXPECT_NEAR(cueLog::at(1).x, -12.0f, 0.01f);
    runIdle(100);
    EXPECT_EQ(cueLog::count(), 2u);
}

TEST_F(Cues, TheWinningHitCuesItsBurstThenTheWinOnce) {
    winWithTheLastSaucer();
    ASSERT_TRUE(gameOver);
    ASSERT_EQ(cueLog::count(), 2u);
    EXPECT_EQ(cueLog::at(0).kind, Kind::saucerDestroyed);
    EXPECT_EQ(cueLog::at(0).x, 3.0f);
    EXPECT_EQ(cueLog::at(1).kind, Kind::gameEnded);
    EXPECT_TRUE(cueLog::at(1).won);
    runIdle(10);
    EXPECT_EQ(cueLog::count(), 2u);
}

// The whole bottom row sinks at once: ten calls of endGame, one cue.
TEST_F(Cues, ALandingCuesTheLossOnceInTheCallItHappens) {
    runIdle(landingCall - 1);
    EXPECT_EQ(cueLog::count(), 0u);
    idle();
    ASSERT_TRUE(gameOver);
    ASSERT_EQ(cueLog::count(), 1u);
    EXPECT_EQ(cueLog::at(0).kind, Kind::gameEnded);
    EXPECT_FALSE(cueLog::at(0).won);
    runIdle(10);
    EXPECT_EQ(cueLog::count(), 1u);
}

TEST_F(Cues, AWinOverALossInTheSameCallCuesOnlyTheWin) {
    // At y 0.4 the saucer is low enough to lose, and the shot rising from 0 to 0.5 comes within
    // 0.1 of it, so both endings fall due in one step.
    leaveOneStillSaucer(0, {0.0f, 0.4f, 0.0f});
    fireFromHeight(0.0f);
    idle();
    ASSERT_EQ(cueLog::count(), 2u);
    EXPECT_EQ(cueLog::at(0).kind, Kind::saucerDestroyed);
    EXPECT_EQ(cueLog::at(1).kind, Kind::gameEnded);
    EXPECT_TRUE(cueLog::at(1).won);
}

// Space still fires after the end, so its shots are still heard; the end
// itself is never cued again.
TEST_F(Cues, AfterTheEndOnlySpaceCuesAndTheEndIsNotRepeated) {
    struct EndCase {
        const char* what;
        void (*end)();
        int saucersFiring;
    };
    const EndCase cases[] = {
        {"lost", [] { runIdle(landingCall); }, fleetSize},
        {"won", winWithTheLastSaucer, 0},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.what);
        resetGame();
        c.end();
        ASSERT_TRUE(gameOver);
        // Drops the cues of the ending itself, so the single cue counted below comes from the keys
        // that follow.
        cueLog::reset();
        keyboard('d', 0, 0);
        special(GLUT_KEY_LEFT, 0, 0);
        keyboard(' ', 0, 0);
        runIdle(10);
        keyboard('a', 0, 0);
        ASSERT_EQ(cueLog::count(), 1u);
        EXPECT_EQ(cueLog::at(0).kind, Kind::fired);
        EXPECT_EQ(cueLog::at(0).saucersFiring, c.saucersFiring);
    }
}

}  // namespace
