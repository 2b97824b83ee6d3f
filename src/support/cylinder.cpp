#include "support/mesh.h"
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
    Mesh mesh;
};

const Mesh& cylinderFor(double length, double radius, int slices, int stacks) {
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
    drawMesh(cylinderFor(length, radius, slices, stacks));
}

}  // namespace support
