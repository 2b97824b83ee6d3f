// Defining support::glutSolidCylinder here keeps the archive's cylinder.o out
// of the link, so the game's calls come through this switch.
#include "cylinder_switch.h"

#include <GL/freeglut.h>

#include "support/mesh.h"
#include "support/support.h"

namespace {

CylinderSource current = CylinderSource::ours;

// Cached like the game's own: the game draws one cylinder shape.
struct CachedMesh {
    double length = 0.0;
    double radius = 0.0;
    int slices = 0;
    int stacks = 0;
    support::Mesh mesh;
};

const support::Mesh& meshFor(double length, double radius, int slices, int stacks) {
    static CachedMesh cache;
    if (cache.length != length || cache.radius != radius || cache.slices != slices || cache.stacks != stacks) {
        cache = {length, radius, slices, stacks, support::buildCylinderMesh(length, radius, slices, stacks)};
    }
    return cache.mesh;
}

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

void useCylinder(CylinderSource source) { current = source; }

namespace support {

void glutSolidCylinder(double length, double radius, int slices, int stacks) {
    if (current == CylinderSource::freeglut) {
        drawFreeglutCylinder(length, radius, slices, stacks);
    } else {
        drawMesh(meshFor(length, radius, slices, stacks));
    }
}

}  // namespace support
