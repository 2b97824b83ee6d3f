/*
 * Frees the old fleet and the shots in flight, sets the globals back, and only then builds a new
 * fleet.
 */
#include "game_reset.h"

#include "game/game.h"
#include "support/support.h"

void resetGame() {
    for (Ship*& ship : fleet) {
        if (ship) {
            // Done while the ship still exists, since the call needs it.
            ship->destroyProjectile();
            delete ship;
            ship = nullptr;
        }
    }
    player.destroyProjectile();
    player = PlayerShip();
    score = 0;
    shipsLeft = fleetSize;
    gameOver = false;
    hudText = scoreBuffer;
    fleetDirection = 1;
    support::angleViewX = 0.0f;
    support::angleViewY = 0.0f;
    createFleet();
}
