/*
 * Gives a shot its velocity from the firing ship's heading and draws it as a bolt turned to that
 * heading.
 */
#include <cmath>

#include <GL/gl.h>

#include "game/game.h"
#include "objects/internals.h"
#include "objects/objects.h"
#include "support/support.h"

Projectile::Projectile(const Ship& firer)
    : heading(firer.heading), color{1.0f, 0.0f, 0.0f}, position(firer.position), velocity{} {
    // Negated to match glRotatef, where a positive heading turns from up towards the left: heading
    // 90 gives an angle of -pi/2, so x is -projectileSpeed and y about 0.
    const double angle = (-heading / degreesPerHalfTurn) * pi;
    velocity.x = static_cast<float>(std::sin(angle) * projectileSpeed);
    velocity.y = static_cast<float>(std::cos(angle) * projectileSpeed);
    velocity.z = 0.0f;
}

// No specular colour of its own: the bolt keeps that of the ship drawn before it.
void Projectile::draw() const {
    glPushMatrix();
    setFrontShininess(glossyShininess);
    setFrontDiffuse(color);
    glTranslatef(position.x, position.y, position.z);
    glPushMatrix();
    glRotatef(heading, 0.0f, 0.0f, 1.0f);
    support::glutSolidCylinder(boltLength, boltRadius, boltSlices, boltStacks);
    glPopMatrix();
    glPopMatrix();
}
