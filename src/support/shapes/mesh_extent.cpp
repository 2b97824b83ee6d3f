#include "support/shapes/mesh.h"

#include <cmath>

namespace support {

namespace {

// The game's five shapes and the parts left to see of them fit, so each is
// worked out once.
constexpr int extentCount = 16;

MeshExtent measure(const Mesh& mesh) {
    MeshExtent extent{mesh.id};
    float largest = 0.0f;
    for (std::size_t i = 0; i + 2 < mesh.positions.size(); i += 3) {
        const float* p = &mesh.positions[i];
        largest = std::fmax(largest, p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
        for (int axis = 0; axis < 3; ++axis) {
            extent.low[axis] = std::fmin(extent.low[axis], p[axis]);
            extent.high[axis] = std::fmax(extent.high[axis], p[axis]);
        }
    }
    extent.reach = std::sqrt(largest);
    return extent;
}

}  // namespace

const MeshExtent& extentOf(const Mesh& mesh) {
    static MeshExtent extents[extentCount];
    static int next = 0;
    // A mesh with no id cannot be told from another: measured every time.
    static MeshExtent unnamed;
    if (mesh.id == 0) {
        unnamed = measure(mesh);
        return unnamed;
    }
    for (const MeshExtent& extent : extents) {
        if (extent.id == mesh.id) {
            return extent;
        }
    }
    MeshExtent& extent = extents[next];
    next = (next + 1) % extentCount;
    extent = measure(mesh);
    return extent;
}

}  // namespace support
