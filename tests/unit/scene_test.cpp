/*
 * Checks the whole frame that display issues against a list built from the same game state.
 * expectedFrame puts the view set-up and score text first, then the active saucers with their
 * shots, then the cannon with its shot, using the object builders. It reads the globals when it is
 * called, so a test must not change the state between display and the comparison. The list holds
 * only the text's position, so the wording, font and colour are checked separately through
 * textCall.
 */
#include <cstring>

#include <GL/glut.h>
#include <gtest/gtest.h>

#include "expected_draws.h"
#include "game_fixture.h"
#include "support/support.h"

namespace {

// The frame that display must issue for the current state, assembled from
// the object tables.
CallList expectedFrame(float angleX, float angleY) {
    CallList frame = {
        {"glClearColor", {0, 0, 0, 0}},
        {"glClear", {GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT}},
        {"glPushMatrix", {}},
        {"glTranslatef", {0, -5, -30}},
        {"glRotatef", {angleX, 1, 0, 0}},
        {"glRotatef", {angleY, 0, 0, 1}},
        {"glPushMatrix", {}},
        {"textPrintf", {-2.0, -1.0}},
        {"glPopMatrix", {}},
    };
    auto append = [&frame](const CallList& part) { frame.insert(frame.end(), part.begin(), part.end()); };
    for (const Ship* ship : fleet) {
        // An inactive saucer is passed over together with its shot, even if the shot still exists.
        if (!ship->active) {
            continue;
        }
        append(saucerDraw(*ship));
        if (ship->projectile) {
            append(shotDraw(*ship->projectile));
        }
    }
    append(cannonDraw(player));
    if (player.projectile) {
        append(shotDraw(*player.projectile));
    }
    frame.push_back({"glPopMatrix", {}});
    frame.push_back({"glutSwapBuffers", {}});
    // display ends by asking for the next frame, after the buffers are swapped.
    frame.push_back({"glutPostRedisplay", {}});
    return frame;
}

const recorder::Call& textCall() {
    for (const recorder::Call& c : recorder::calls()) {
        if (c.name == "textPrintf") {
            return c;
        }
    }
    // Static, so the returned reference stays valid when no text was drawn. The empty call then
    // fails the expectations instead of crashing the test.
    static const recorder::Call none;
    return none;
}

using Scene = GameTest;

TEST_F(Scene, FirstFrameDrawsScoreFleetAndCannonInOrder) {
    display();
    EXPECT_TRUE(sameCalls(recorder::calls(), expectedFrame(0.0f, 0.0f)));
    const recorder::Call& text = textCall();
    EXPECT_EQ(text.text, "0");
    EXPECT_EQ(text.pointer, GLUT_BITMAP_TIMES_ROMAN_24);
    EXPECT_EQ(text.color, textColor);
    EXPECT_EQ(recorder::matrixDepth(), 0);
    // Two spheres for each saucer and one for the cannon's turret: 101 for a full fleet.
    EXPECT_EQ(recorder::count("glutSolidSphere"), 2u * fleetSize + 1);
}

TEST_F(Scene, ViewAnglesTurnAboutXThenZ) {
    // The other scenes expect both angles at 0, so the fixture's SetUp has to restore them after
    // this test.
    support::angleViewX = 17.5f;
    support::angleViewY = -8.25f;
    display();
    EXPECT_TRUE(sameCalls(recorder::calls(), expectedFrame(17.5f, -8.25f)));
}

TEST_F(Scene, ShotsFollowTheirShipsAndDestroyedSaucersVanishWithTheirs) {
    fleet[3]->fire();
    fleet[7]->fire();
    // Switched off after firing, so a shot is left over that must not be drawn. That leaves the
    // shots of 3, 49 and the cannon, and with the barrel 4 cylinders.
    fleet[7]->active = false;
    fleet[49]->fire();
    player.heading = -8.0f;
    player.fire();
    score = 2;
    display();
    EXPECT_TRUE(sameCalls(recorder::calls(), expectedFrame(0.0f, 0.0f)));
    EXPECT_EQ(recorder::count("glutSolidCylinder"), 4u) << "barrel and three live shots";
    EXPECT_EQ(textCall().text, "2");
}

TEST_F(Scene, EndedGameShowsTheMessageAndStillDrawsTheCannon) {
    for (int i = 0; i < fleetSize; ++i) {
        fleet[i]->active = i == 12;
    }
    endGame(false);
    display();
    EXPECT_EQ(textCall().text, lostMessage);
    EXPECT_TRUE(sameCalls(recorder::calls(), expectedFrame(0.0f, 0.0f)));
    EXPECT_STREQ(hudText, "You lost. Press ESC to exit");
}

TEST_F(Scene, ScoreIsWrittenIntoTheStartupArrayEachFrame) {
    char* const array = hudText;
    score = 49;
    display();
    EXPECT_EQ(hudText, array);
    EXPECT_STREQ(array, "49");
    // Going from two digits to one shows that the text is ended anew each time; without that the
    // array would read "79".
    score = 7;
    display();
    EXPECT_STREQ(array, "7");
}

TEST_F(Scene, DrawingChangesNoGameState) {
    fleet[0]->fire();
    // A copy of the position, since the original is what drawing might change.
    const Vec3 before = fleet[0]->projectile->position;
    for (int i = 0; i < 3; ++i) {
        display();
    }
    EXPECT_EQ(fleet[0]->projectile->position.y, before.y);
    EXPECT_EQ(shipsLeft, fleetSize);
    EXPECT_FALSE(gameOver);
}

}  // namespace
