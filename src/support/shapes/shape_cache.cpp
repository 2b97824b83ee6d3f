/*
 * Keeps up to eight built meshes, looked up by the arguments that made them. A miss builds the
 * mesh, gives it a new id and its facing orders, and stores it in the next slot, so a ninth
 * distinct shape overwrites the first. The references returned point into the cache: once a slot
 * is reused they show another shape, which only its id reveals.
 */
#include "support/shapes/mesh.h"

namespace support {

namespace {

// The game draws five shapes (saucer body, dome, turret, cube, bolt). A
// caller with more than fit still gets the right one, rebuilt in turn.
constexpr int cacheSize = 8;

enum class Shape { cylinder, sphere, cube };

struct CachedShape {
    Shape shape;
    double a, b;
    int slices, stacks;
    Mesh mesh;
};

Mesh build(Shape shape, double a, double b, int slices, int stacks) {
    switch (shape) {
        case Shape::cylinder:
            return buildCylinderMesh(a, b, slices, stacks);
        case Shape::sphere:
            return buildSphereMesh(a, slices, stacks);
        case Shape::cube:
            return buildCubeMesh(a);
    }
    return {};
}

const Mesh& meshFor(Shape shape, double a, double b, int slices, int stacks) {
    static CachedShape cache[cacheSize];
    static int used = 0;
    static int nextSlot = 0;
    for (int i = 0; i < used; ++i) {
        const CachedShape& entry = cache[i];
        // Sizes must match exactly: one that differs in its last bit is another shape and takes
        // its own slot.
        if (entry.shape == shape && entry.a == a && entry.b == b && entry.slices == slices && entry.stacks == stacks) {
            return entry.mesh;
        }
    }
    CachedShape& slot = cache[nextSlot];
    slot = CachedShape{shape, a, b, slices, stacks, build(shape, a, b, slices, stacks)};
    // Set after the assignment above, which replaces the whole mesh, id included.
    slot.mesh.id = newMeshId();
    addFacingOrders(slot.mesh);
    nextSlot = (nextSlot + 1) % cacheSize;
    used = used < cacheSize ? used + 1 : cacheSize;
    return slot.mesh;
}

}  // namespace

const Mesh& cylinderMesh(double length, double radius, int slices, int stacks) {
    return meshFor(Shape::cylinder, length, radius, slices, stacks);
}

const Mesh& sphereMesh(double radius, int slices, int stacks) {
    return meshFor(Shape::sphere, radius, 0.0, slices, stacks);
}

const Mesh& cubeMesh(double size) { return meshFor(Shape::cube, size, 0.0, 0, 0); }

}  // namespace support
