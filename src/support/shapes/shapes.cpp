/*
 * Draws each solid by fetching its cached mesh and passing it to drawSolid, which may leave out
 * unseen triangles.
 */
#include "support/shapes/mesh.h"
#include "support/support.h"

namespace support {

void glutSolidCylinder(double length, double radius, int slices, int stacks) {
    drawSolid(cylinderMesh(length, radius, slices, stacks));
}

void glutSolidSphere(double radius, int slices, int stacks) { drawSolid(sphereMesh(radius, slices, stacks)); }

void glutSolidCube(double size) { drawSolid(cubeMesh(size)); }

}  // namespace support
