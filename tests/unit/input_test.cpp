#include <GL/glut.h>
#include <gtest/gtest.h>

#include "game_fixture.h"

namespace {

using Input = GameTest;

enum class Via { keyboard, special };

// One key press and its expected effect, as changes from the starting state that the test sets.
struct KeyCase {
    const char* what;
    Via via;
    // An int, because special codes arrive as int; keyboard rows are narrowed to unsigned char and
    // so must lie in 0 to 255.
    int code;
    float dx;        // change of the cannon's x
    float dHeading;  // change of the barrel's heading
    bool fires;
    // Keyboard rows expect one redisplay request even for a key that does nothing, special rows
    // none.
    std::size_t redisplays;
};

const KeyCase keyCases[] = {
    {"a", Via::keyboard, 'a', -1.0f, 0.0f, false, 1},
    {"d", Via::keyboard, 'd', 1.0f, 0.0f, false, 1},
    {"space", Via::keyboard, ' ', 0.0f, 0.0f, true, 1},
    {"upper-case A", Via::keyboard, 'A', 0.0f, 0.0f, false, 1},
    {"upper-case D", Via::keyboard, 'D', 0.0f, 0.0f, false, 1},
    {"other letter", Via::keyboard, 'x', 0.0f, 0.0f, false, 1},
    {"NUL", Via::keyboard, 0, 0.0f, 0.0f, false, 1},
    {"code 255", Via::keyboard, 255, 0.0f, 0.0f, false, 1},
    {"left arrow", Via::special, GLUT_KEY_LEFT, 0.0f, 4.0f, false, 0},
    {"right arrow", Via::special, GLUT_KEY_RIGHT, 0.0f, -4.0f, false, 0},
    {"up arrow", Via::special, GLUT_KEY_UP, 0.0f, 0.0f, false, 0},
    {"F1", Via::special, GLUT_KEY_F1, 0.0f, 0.0f, false, 0},
    // 'd' and the left arrow share the code 100 but arrive through different callbacks.
    {"special 97", Via::special, 97, 0.0f, 0.0f, false, 0},
};

TEST_F(Input, EachKeyDoesWhatItsRowSays) {
    for (const KeyCase& c : keyCases) {
        SCOPED_TRACE(c.what);
        resetGame();
        // Without this, a redisplay request from the row before would be added to this row's
        // count.
        recorder::reset();
        // Starting away from zero shows that a key adds to the value: 'a' must give 2 and the left
        // arrow 12. A handler that overwrote the value would fail.
        player.position.x = 3.0f;
        player.heading = 8.0f;
        if (c.via == Via::keyboard) {
            keyboard(static_cast<unsigned char>(c.code), 17, 23);
        } else {
            special(c.code, 17, 23);
        }
        EXPECT_EQ(player.position.x, 3.0f + c.dx);
        EXPECT_EQ(player.heading, 8.0f + c.dHeading);
        EXPECT_EQ(player.projectile != nullptr, c.fires);
        // One sample saucer tells whether the fleet fired too; the next test counts the shots of
        // the whole fleet.
        EXPECT_EQ(fleet[27]->projectile != nullptr, c.fires);
        EXPECT_EQ(recorder::count("glutPostRedisplay"), c.redisplays);
    }
}

TEST_F(Input, SpaceFiresTheCannonThenEveryActiveSaucer) {
    fleet[4]->active = false;
    fleet[30]->heading = 20.0f;
    player.heading = -12.0f;
    player.position.x = 2.0f;
    keyboard(' ', 0, 0);
    ASSERT_NE(player.projectile, nullptr);
    EXPECT_EQ(player.projectile->position.x, 2.0f);
    EXPECT_EQ(player.projectile->heading, -12.0f);
    EXPECT_GT(player.projectile->velocity.y, 0.0f) << "the cannon shoots up";
    int shots = 0;
    for (const Ship* ship : fleet) {
        // The comparison counts as 1 or 0, so shots ends up as the number of saucers holding a
        // shot.
        shots += ship->projectile != nullptr;
    }
    EXPECT_EQ(shots, fleetSize - 1);
    EXPECT_EQ(fleet[4]->projectile, nullptr) << "inactive saucers do not fire";
    EXPECT_EQ(fleet[30]->projectile->heading, 20.0f);
    EXPECT_LT(fleet[30]->projectile->velocity.y, 0.0f) << "saucers shoot down";
}

TEST_F(Input, SpaceReplacesTheShotInFlight) {
    keyboard(' ', 0, 0);
    runIdle(10);
    // Ten steps of 0.5. At this height the shot is still below the bottom row at y 10, so nothing
    // can have destroyed it.
    EXPECT_EQ(player.projectile->position.y, 5.0f);
    keyboard('d', 0, 0);
    keyboard(' ', 0, 0);
    EXPECT_EQ(player.projectile->position.y, 0.0f);
    EXPECT_EQ(player.projectile->position.x, 1.0f);
}

TEST_F(Input, KeysApplyNoLimitsTheNextUpdateDoes) {
    player.position.x = -20.0f;
    keyboard('a', 0, 0);
    EXPECT_EQ(player.position.x, -21.0f);
    player.heading = 60.0f;
    special(GLUT_KEY_LEFT, 0, 0);
    EXPECT_EQ(player.heading, 64.0f);
    // One idle step pulls both values back to the limit they passed: -21 to -20 and 64 to 60.
    idle();
    EXPECT_EQ(player.position.x, -20.0f);
    EXPECT_EQ(player.heading, 60.0f);
}

TEST_F(Input, KeysKeepWorkingWithoutLimitsAfterTheEnd) {
    endGame(false);
    // An idle after each press gives the limits their chance to act. 25 presses of 1 pass the edge
    // at 20, and 20 presses of 4 pass the 60 degree stop.
    for (int i = 0; i < 25; ++i) {
        keyboard('d', 0, 0);
        idle();
    }
    for (int i = 0; i < 20; ++i) {
        special(GLUT_KEY_LEFT, 0, 0);
        idle();
    }
    EXPECT_EQ(player.position.x, 25.0f);
    EXPECT_EQ(player.heading, 80.0f);

    keyboard(' ', 0, 0);
    ASSERT_NE(player.projectile, nullptr);
    ASSERT_NE(fleet[0]->projectile, nullptr) << "after a loss the saucers still fire";
    // A copy, not a reference, so it keeps the position from before the idle steps.
    const Vec3 shot = player.projectile->position;
    runIdle(10);
    EXPECT_EQ(player.projectile->position.y, shot.y) << "shots made after the end never move";
}

using InputDeathTest = GameTest;

// Under LeakSanitizer the child's exit also proves that an ended game leaves
// nothing unreachable, the score array included. The child is a fork: the
// threadsafe style starts the test program again, which qemu-user cannot do
// for a cross-built one, and the rules run no threads of their own.
TEST_F(InputDeathTest, EscapeEndsTheProcessWithStatusZeroPlayingOrEnded) {
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(keyboard(27, 0, 0), ::testing::ExitedWithCode(0), "");
    runIdle(3);
    endGame(true);
    EXPECT_EXIT(keyboard(27, 0, 0), ::testing::ExitedWithCode(0), "");
}

}  // namespace
