// Defining the support::glutSolid* calls here keeps the archive's shapes.o
// out of the link, so the game's calls come through this switch; our own
// shapes still come from the support layer's cache.
#include "shape_switch.h"

#include <GL/freeglut.h>

#include "support/shapes/mesh.h"
#include "support/support.h"

namespace {

ShapeSource current = ShapeSource::ours;

// freeglut's cylinder runs along z from 0 to its height; turned and moved
// onto ours so both cover the same pixels.
void drawFreeglutCylinder(double length, double radius, int slices, int stacks) {
    glPushMatrix();
    glRotatef(-90.0f, 1.0f, 0.0f, 0.0f);
    glTranslatef(0.0f, 0.0f, static_cast<float>(-length / 2));
    ::glutSolidCylinder(radius, length, slices, stacks);
    glPopMatrix();
}

}  // namespace

void useShapes(ShapeSource source) { current = source; }

namespace support {

void glutSolidCylinder(double length, double radius, int slices, int stacks) {
    if (current == ShapeSource::freeglutCylinder) {
        drawFreeglutCylinder(length, radius, slices, stacks);
        return;
    }
    drawSolid(cylinderMesh(length, radius, slices, stacks));
}

void glutSolidSphere(double radius, int slices, int stacks) {
    if (current == ShapeSource::freeglutSphereAndCube) {
        ::glutSolidSphere(radius, slices, stacks);
        return;
    }
    drawSolid(sphereMesh(radius, slices, stacks));
}

void glutSolidCube(double size) {
    if (current == ShapeSource::freeglutSphereAndCube) {
        ::glutSolidCube(size);
        return;
    }
    drawSolid(cubeMesh(size));
}

}  // namespace support
