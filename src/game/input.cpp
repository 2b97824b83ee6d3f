/*
 * Turns key presses into cannon moves, turret turns and shots by changing the game's globals
 * directly, which idle() then steps forward. Firing also raises a cue.
 */
#include <cstdlib>

#include <GL/glut.h>

#include "game/cues.h"
#include "game/game.h"

namespace {

constexpr unsigned char escapeKey = 27;
constexpr unsigned char leftKey = 'a';
constexpr unsigned char rightKey = 'd';
constexpr unsigned char fireKey = ' ';

// Returns how many saucers fired back.
int fireAll() {
    player.fire();
    int saucersFiring = 0;
    for (Ship* ship : fleet) {
        if (ship->active) {
            ship->fire();
            // Counts the active saucers told to fire, without checking that a new shot appeared.
            ++saucersFiring;
        }
    }
    return saucersFiring;
}

}  // namespace

// No limits here: the next frame update brings the cannon back into range.
void keyboard(unsigned char key, int, int) {
    if (key == escapeKey) {
        std::exit(0);
    }
    if (key == leftKey) {
        player.position.x -= player.step.x;
    }
    if (key == rightKey) {
        player.position.x += player.step.x;
    }
    if (key == fireKey) {
        cue::fired(fireAll());
    }
    glutPostRedisplay();
}

void special(int key, int, int) {
    if (key == GLUT_KEY_LEFT) {
        // From a heading of 60 a press gives 64, which the next idle() step cuts back to 60 while
        // play lasts.
        player.heading += turretStep;
    }
    if (key == GLUT_KEY_RIGHT) {
        player.heading -= turretStep;
    }
}
