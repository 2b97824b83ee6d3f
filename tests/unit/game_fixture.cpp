/*
 * Steps the game and stages a lone saucer or a shot in flight by writing the game's global state
 * directly.
 */
#include "game_fixture.h"

void runIdle(int calls) {
    for (int i = 0; i < calls; ++i) {
        idle();
    }
}

Ship& leaveOneStillSaucer(int index, const Vec3& at) {
    for (Ship* ship : fleet) {
        ship->active = false;
        ship->step.x = 0.0f;
    }
    Ship& last = *fleet[index];
    last.active = true;
    last.position = at;
    // Keeps score + shipsLeft equal to fleetSize, here 49 + 1, so the next hit is the winning one.
    shipsLeft = 1;
    score = fleetSize - 1;
    return last;
}

void fireFromHeight(float y) {
    player.fire();
    player.projectile->position.y = y;
}
