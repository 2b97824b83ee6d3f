/*
 * Sets front-face material values and, with them, the body finish and the dome that saucers and
 * cannon share.
 */
#include <GL/gl.h>

#include "objects/internals.h"
#include "support/support.h"

namespace {

// The objects store red, green and blue; the material is fully opaque.
constexpr float opaque = 1.0f;

void setFrontColor(GLenum which, const Rgb& color) {
    const GLfloat rgba[4] = {color.red, color.green, color.blue, opaque};
    glMaterialfv(GL_FRONT, which, rgba);
}

}  // namespace

void setFrontShininess(int shininess) { glMateriali(GL_FRONT, GL_SHININESS, shininess); }
void setFrontDiffuse(const Rgb& color) { setFrontColor(GL_DIFFUSE, color); }
void setFrontSpecular(const Rgb& color) { setFrontColor(GL_SPECULAR, color); }

void setBodyMaterial(const Ship& ship) {
    setFrontShininess(matteShininess);
    setFrontDiffuse(ship.bodyDiffuse);
    setFrontSpecular(ship.bodySpecular);
}

void drawDome(const Ship& ship, double radius) {
    glPushMatrix();
    setFrontShininess(glossyShininess);
    // Puts the dome's centre at the top of either body: the saucer's radius of 1 times 0.25, or
    // half the cannon's cube, 0.5, times 0.5.
    glTranslatef(0.0f, 0.25f, 0.0f);
    setFrontDiffuse(ship.domeDiffuse);
    setFrontSpecular(ship.domeSpecular);
    glScalef(1.0f, 0.75f, 1.0f);
    support::glutSolidSphere(radius, sphereSlices, sphereStacks);
    // Restores the matrix only; the dome's material stays set for what is drawn next.
    glPopMatrix();
}
