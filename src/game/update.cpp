#include <cmath>

#include <GL/glut.h>

#include "game/cues.h"
#include "game/game.h"

namespace {

constexpr float fieldLeft = -20.0f;
constexpr float fieldRight = 20.0f;
constexpr float sinkingHeight = 0.5f;
constexpr float barrelLimit = 60.0f;
constexpr float shotLimitX = 20.0f;
constexpr float shotLimitY = 30.0f;
constexpr float hitRadius = 0.5f;
constexpr int noShip = -1;

struct FleetEdges {
    int lowest = noShip;
    int highest = noShip;
};

void moveShot(Projectile& shot) {
    shot.position.x += shot.velocity.x;
    shot.position.y += shot.velocity.y;
    shot.position.z += shot.velocity.z;
}

FleetEdges marchFleet() {
    FleetEdges edges;
    const float direction = static_cast<float>(fleetDirection);
    for (int i = 0; i < fleetSize; ++i) {
        Ship& ship = *fleet[i];
        if (!ship.active) {
            continue;
        }
        ship.position.x += direction * ship.step.x;
        ship.aimAt(player);
        if (ship.projectile) {
            moveShot(*ship.projectile);
        }
        if (edges.lowest == noShip) {
            edges.lowest = i;
        }
        edges.highest = i;
    }
    return edges;
}

// The fleet is never moved back: the new direction takes effect next call.
void turnAtEdges(const FleetEdges& edges) {
    if (edges.lowest == noShip) {
        return;
    }
    if (fleet[edges.lowest]->position.x < fieldLeft || fleet[edges.highest]->position.x > fieldRight) {
        fleetDirection = -fleetDirection;
        for (Ship* ship : fleet) {
            if (ship->active) {
                ship->position.y += ship->step.y;
            }
        }
    }
}

void checkSinking() {
    for (const Ship* ship : fleet) {
        if (ship->active && ship->position.y < sinkingHeight) {
            endGame(false);
        }
    }
}

void holdCannonInLimits() {
    if (player.heading > barrelLimit) {
        player.heading = barrelLimit;
    }
    if (player.heading < -barrelLimit) {
        player.heading = -barrelLimit;
    }
    if (player.position.x < fieldLeft) {
        player.position.x = fieldLeft;
    }
    if (player.position.x > fieldRight) {
        player.position.x = fieldRight;
    }
}

void destroyFirstShipHit(const Projectile& shot) {
    for (Ship* ship : fleet) {
        if (ship->active && distance(ship->position, shot.position) < hitRadius) {
            player.destroyProjectile();
            ship->active = false;
            --shipsLeft;
            ++score;
            cue::saucerDestroyed(ship->position.x);
            if (shipsLeft == 0) {
                endGame(true);
            }
            return;
        }
    }
}

// Bounds are tested on the position from before this call's move.
void moveCannonShot() {
    const Projectile* shot = player.projectile;
    if (shot && (std::fabs(shot->position.x) > shotLimitX || std::fabs(shot->position.y) > shotLimitY)) {
        player.destroyProjectile();
    }
    if (player.projectile) {
        moveShot(*player.projectile);
        destroyFirstShipHit(*player.projectile);
    }
}

}  // namespace

void endGame(bool won) {
    gameOver = true;
    // The messages are never written through: the display stops writing once gameOver is set.
    hudText = const_cast<char*>(won ? wonMessage : lostMessage);
}

float distance(const Vec3& a, const Vec3& b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    const float dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// One step of the game. Later steps still run after a loss in this call, so a
// winning hit in the same call stands over it.
void idle() {
    if (gameOver) {
        return;
    }
    turnAtEdges(marchFleet());
    checkSinking();
    holdCannonInLimits();
    moveCannonShot();
    // endGame can run several times in one step, so the cue waits for the
    // outcome. Only the hit on the last saucer wins: none left means won.
    if (gameOver) {
        cue::gameEnded(shipsLeft == 0);
    }
    glutPostRedisplay();
}
