#include <cmath>

#include <GL/gl.h>

#include "objects/internals.h"
#include "objects/objects.h"
#include "support/support.h"

// heading starts at 0 rather than indeterminate: a saucer that fires before
// its first aim then shoots straight down instead of reading garbage.
Ship::Ship(float x, float y, float z)
    : active(true),
      projectile(nullptr),
      position{x, y, z},
      heading(0.0f),
      step{0.1f, -0.5f, 0.0f},
      bodyDiffuse{0.0f, 0.5f, 0.0f},
      bodySpecular{0.1f, 0.1f, 0.1f},
      domeDiffuse{0.8f, 0.8f, 0.8f},
      domeSpecular{0.5f, 0.5f, 0.5f} {}

void Ship::draw() const {
    glPushMatrix();
    glTranslatef(position.x, position.y, position.z);

    glPushMatrix();
    setBodyMaterial(*this);
    glScalef(1.0f, 0.25f, 1.0f);
    support::glutSolidSphere(1.0, sphereSlices, sphereStacks);
    glPopMatrix();

    drawDome(*this, 0.5);

    glPopMatrix();
}

void Ship::aimAt(const Ship& target) {
    const float dx = position.x - target.position.x;
    const float dy = position.y - target.position.y;
    const float radians = std::atan(dx / dy);  // the float overload
    heading = static_cast<float>(radians * degreesPerHalfTurn / pi);
}

void Ship::fire() {
    destroyProjectile();
    projectile = new Projectile(*this);
    projectile->velocity.y *= -1.0f;
}

void Ship::destroyProjectile() {
    delete projectile;
    projectile = nullptr;
}
