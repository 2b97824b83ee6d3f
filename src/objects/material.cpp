#include "objects/internals.h"

#include <GL/glut.h>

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
