/*
 * Builds the player's cannon out of a flattened cube, a dome and a barrel, and replaces its shot
 * with one that starts from the current position and heading.
 */
#include <GL/gl.h>

#include "objects/internals.h"
#include "objects/objects.h"
#include "support/support.h"

PlayerShip::PlayerShip() : Ship(0.0f, 0.0f, 0.0f) {
    heading = 0.0f;
    step = {1.0f, 0.0f, 0.0f};
    bodyDiffuse = {0.0f, 0.0f, 0.0f};
    bodySpecular = {0.1f, 0.1f, 0.1f};
    domeDiffuse = {1.0f, 1.0f, 1.0f};
    domeSpecular = {0.75f, 0.75f, 0.75f};
}

void PlayerShip::draw() const {
    glPushMatrix();
    glTranslatef(position.x, position.y, position.z);

    // The inner push and pop keep the half-height scale off the dome and the barrel.
    glPushMatrix();
    setBodyMaterial(*this);
    glScalef(1.0f, 0.5f, 1.0f);
    support::glutSolidCube(1.0);
    glPopMatrix();

    drawDome(*this, 0.25);

    // The barrel turns about the body's centre, so it points the way its shot flies.
    glPushMatrix();
    setFrontShininess(glossyShininess);
    glRotatef(heading, 0.0f, 0.0f, 1.0f);
    glTranslatef(0.0f, 0.5f, 0.0f);
    setFrontDiffuse(domeDiffuse);
    setFrontSpecular(domeSpecular);
    support::glutSolidCylinder(boltLength, boltRadius, boltSlices, boltStacks);
    glPopMatrix();

    glPopMatrix();
}

void PlayerShip::fire() {
    // Deleted first, since overwriting the pointer would leak the earlier shot.
    destroyProjectile();
    projectile = new Projectile(*this);
}
