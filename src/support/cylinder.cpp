#include <GL/glut.h>

#include "support/cylinder_mesh.h"
#include "support/support.h"

namespace support {

namespace {

// The game draws one cylinder shape; it is built on first use and kept, so
// drawing allocates nothing.
struct CachedCylinder {
    double length = 0.0;
    double radius = 0.0;
    int slices = 0;
    int stacks = 0;
    CylinderMesh mesh;
};

const CylinderMesh& cylinderFor(double length, double radius, int slices, int stacks) {
    static CachedCylinder cache;
    if (cache.length != length || cache.radius != radius || cache.slices != slices || cache.stacks != stacks) {
        cache.mesh = buildCylinderMesh(length, radius, slices, stacks);
        cache.length = length;
        cache.radius = radius;
        cache.slices = slices;
        cache.stacks = stacks;
    }
    return cache.mesh;
}

}  // namespace

void glutSolidCylinder(double length, double radius, int slices, int stacks) {
    const CylinderMesh& mesh = cylinderFor(length, radius, slices, stacks);
    if (mesh.positions.empty()) {
        return;
    }
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, mesh.positions.data());
    glNormalPointer(GL_FLOAT, 0, mesh.normals.data());
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(mesh.positions.size() / 3));
    glPopClientAttrib();
}

}  // namespace support
