// Defining the support::glutSolid* calls here keeps the archive's cylinder.o,
// sphere.o and cube.o out of the link, so the game's calls come through this
// switch.
#include "shape_switch.h"

#include <GL/freeglut.h>

#include "support/mesh.h"
#include "support/support.h"

namespace {

ShapeSource current = ShapeSource::ours;

// Cached like the game's own: one mesh per shape asked for.
struct CachedMesh {
    double a = 0.0;
    double b = 0.0;
    int slices = 0;
    int stacks = 0;
    support::Mesh mesh;
};

template <int Size, typename Build>
const support::Mesh& meshFor(CachedMesh (&cache)[Size], double a, double b, int slices, int stacks, Build build) {
    for (const CachedMesh& entry : cache) {
        if (!entry.mesh.indices.empty() && entry.a == a && entry.b == b && entry.slices == slices && entry.stacks == stacks) {
            return entry.mesh;
        }
    }
    for (CachedMesh& entry : cache) {
        if (entry.mesh.indices.empty()) {
            entry = {a, b, slices, stacks, build()};
            return entry.mesh;
        }
    }
    cache[0] = {a, b, slices, stacks, build()};
    return cache[0].mesh;
}

CachedMesh cylinders[1];
CachedMesh spheres[4];
CachedMesh cubes[1];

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
    drawMesh(meshFor(cylinders, length, radius, slices, stacks,
                     [&] { return buildCylinderMesh(length, radius, slices, stacks); }));
}

void glutSolidSphere(double radius, int slices, int stacks) {
    if (current == ShapeSource::freeglutSphereAndCube) {
        ::glutSolidSphere(radius, slices, stacks);
        return;
    }
    drawMesh(meshFor(spheres, radius, 0.0, slices, stacks, [&] { return buildSphereMesh(radius, slices, stacks); }));
}

void glutSolidCube(double size) {
    if (current == ShapeSource::freeglutSphereAndCube) {
        ::glutSolidCube(size);
        return;
    }
    drawMesh(meshFor(cubes, size, 0.0, 0, 0, [&] { return buildCubeMesh(size); }));
}

}  // namespace support
