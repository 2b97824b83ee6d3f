/*
 * Checks the state the game starts from and the order in which runGame sets up GLUT. The formation
 * test reads what the fixture's resetGame produced. The runGame test first empties the fleet
 * itself, so the saucers found afterwards must have been made by runGame.
 */
#include <gtest/gtest.h>

#include "game_fixture.h"

namespace {

// A plain TEST, so the fixture's resetGame does not run for it.
TEST(StartupState, StaticInitialisationLeavesTheConstants) {
    EXPECT_EQ(projectileSpeed, 0.5f);
    EXPECT_EQ(turretStep, 4.0f);
    EXPECT_EQ(textColor[0], 1.0f);
    EXPECT_EQ(textColor[1], 1.0f);
    EXPECT_EQ(textColor[2], 1.0f);
    EXPECT_NE(hudText, nullptr);
}

using Startup = GameTest;

TEST_F(Startup, FormationIsTenColumnsOfFiveInIndexOrder) {
    for (int column = 0; column < fleetColumns; ++column) {
        for (int row = 0; row < fleetRows; ++row) {
            // Indices run up a column first, five to a column: 45 is the bottom of column 9, at x
            // -20 + 18 = -2, and 49 is its top, at y 10 + 8 = 18.
            const Ship* ship = fleet[5 * column + row];
            SCOPED_TRACE(testing::Message() << "column " << column << " row " << row);
            ASSERT_NE(ship, nullptr);
            EXPECT_EQ(ship->position.x, -20.0f + 2.0f * column);
            EXPECT_EQ(ship->position.y, 10.0f + 2.0f * row);
            EXPECT_EQ(ship->position.z, 0.0f);
            EXPECT_TRUE(ship->active);
            EXPECT_EQ(ship->projectile, nullptr);
        }
    }
    EXPECT_EQ(fleet[0]->position.x, -20.0f);
    EXPECT_EQ(fleet[4]->position.y, 18.0f);
    EXPECT_EQ(fleet[45]->position.x, -2.0f);
    EXPECT_EQ(fleet[49]->position.y, 18.0f);
    EXPECT_EQ(score, 0);
    EXPECT_EQ(shipsLeft, 50);
    EXPECT_FALSE(gameOver);
    EXPECT_EQ(fleetDirection, 1);
    EXPECT_EQ(player.position.x, 0.0f);
    EXPECT_EQ(player.projectile, nullptr);
}

TEST_F(Startup, RunGameInitialisesGlutThenTheLayerThenRegistersTheCallbacks) {
    // A reference to the array element, so that the null is stored in fleet itself and no deleted
    // pointer is left there.
    for (Ship*& ship : fleet) {
        delete ship;
        ship = nullptr;
    }
    char program[] = "saucers";
    char option[] = "-display";
    char value[] = ":99";
    // The closing null follows the usual form of argv and is not counted in argc.
    char* argv[] = {program, option, value, nullptr};
    int argc = 3;

    // glutMainLoop is only recorded here and returns, which lets runGame come back with its
    // result.
    EXPECT_EQ(runGame(&argc, argv), 0);

    const std::vector<std::string> order = {"glutInit",         "init",           "glutDisplayFunc", "glutIdleFunc",
                                            "glutKeyboardFunc", "glutSpecialFunc", "glutMainLoop"};
    const auto& calls = recorder::calls();
    // Stops the test if the sizes differ, because the loop below indexes the recording by the
    // expected length.
    ASSERT_EQ(calls.size(), order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(calls[i].name, order[i]);
    }
    EXPECT_EQ(calls[0].pointer, &argc) << "glutInit gets the address of the argument count";
    EXPECT_EQ(calls[0].args[0], 3.0);
    const recorder::Callbacks& cb = recorder::callbacks();
    EXPECT_EQ(cb.display, &display);
    EXPECT_EQ(cb.idle, &idle);
    EXPECT_EQ(cb.keyboard, &keyboard);
    EXPECT_EQ(cb.special, &special);
    // The formation is complete whatever the command line said.
    for (const Ship* ship : fleet) {
        ASSERT_NE(ship, nullptr);
    }
    EXPECT_EQ(fleet[49]->position.x, -2.0f);
}

}  // namespace
