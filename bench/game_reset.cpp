#include "game_reset.h"

#include "game/game.h"

void resetGame() {
    // endGame points hudText at a message; keep the start-up array.
    static char* const startupText = hudText;
    for (Ship*& ship : fleet) {
        if (ship) {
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
    hudText = startupText;
    fleetDirection = 1;
    createFleet();
}
