#include "support/shapes/mesh.h"
#include "support/support.h"

namespace support {

void glutSolidCylinder(double length, double radius, int slices, int stacks) {
    drawMesh(cylinderMesh(length, radius, slices, stacks));
}

void glutSolidSphere(double radius, int slices, int stacks) { drawMesh(sphereMesh(radius, slices, stacks)); }

void glutSolidCube(double size) { drawMesh(cubeMesh(size)); }

}  // namespace support
