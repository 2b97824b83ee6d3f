#include "support/mesh.h"
#include "support/support.h"

namespace support {

namespace {

// The game draws three sphere shapes (saucer body, dome, turret); each is
// built on first use and kept, so drawing allocates nothing. A caller with
// more shapes than slots still gets the right sphere, rebuilt in turn.
constexpr int cachedSpheres = 8;

struct CachedSphere {
    double radius = 0.0;
    int slices = 0;
    int stacks = 0;
    Mesh mesh;
};

const Mesh& sphereFor(double radius, int slices, int stacks) {
    static CachedSphere cache[cachedSpheres];
    static int nextSlot = 0;
    for (const CachedSphere& entry : cache) {
        if (entry.radius == radius && entry.slices == slices && entry.stacks == stacks && !entry.mesh.indices.empty()) {
            return entry.mesh;
        }
    }
    CachedSphere& slot = cache[nextSlot];
    nextSlot = (nextSlot + 1) % cachedSpheres;
    slot = CachedSphere{radius, slices, stacks, buildSphereMesh(radius, slices, stacks)};
    return slot.mesh;
}

}  // namespace

void glutSolidSphere(double radius, int slices, int stacks) { drawMesh(sphereFor(radius, slices, stacks)); }

}  // namespace support
