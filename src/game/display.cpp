/*
 * Draws one frame: clears the window, applies the view angles, then draws text, fleet and cannon
 * under that one transform and swaps buffers. Each frame requests the next, so drawing continues
 * after the game ends.
 */
#include <cstdio>

#include <GL/glut.h>

#include "game/game.h"
#include "support/support.h"

namespace {

constexpr float sceneOffsetY = -5.0f;
constexpr float sceneDistance = -30.0f;
constexpr float textX = -2.0f;
constexpr float textY = -1.0f;
constexpr std::size_t scoreTextLimit = 10;

void drawText() {
    glPushMatrix();
    if (!gameOver) {
        // Must stop once endGame() has pointed hudText at a string literal. The limit leaves room
        // for nine characters and the terminator.
        std::snprintf(hudText, scoreTextLimit, "%d", score);
    }
    support::textPrintf(textX, textY, GLUT_BITMAP_TIMES_ROMAN_24, hudText, textColor);
    glPopMatrix();
}

void drawFleet() {
    for (const Ship* ship : fleet) {
        // Skipping a downed saucer hides its shot too.
        if (!ship->active) {
            continue;
        }
        ship->draw();
        if (ship->projectile) {
            ship->projectile->draw();
        }
    }
}

}  // namespace

void display() {
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    glPushMatrix();
    glTranslatef(0.0f, sceneOffsetY, sceneDistance);
    glRotatef(support::angleViewX, 1.0f, 0.0f, 0.0f);
    glRotatef(support::angleViewY, 0.0f, 0.0f, 1.0f);

    drawText();
    drawFleet();
    player.draw();
    if (player.projectile) {
        player.projectile->draw();
    }
    glPopMatrix();

    glutSwapBuffers();
    glutPostRedisplay();
}
