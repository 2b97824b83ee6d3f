#include "support/shapes/mesh.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace support {

namespace {

// The solid's faces, inside where n·p < d; those with no area bound nothing.
std::vector<FacePlane> facePlanes(const Mesh& solid) {
    std::vector<FacePlane> planes;
    planes.reserve(solid.indices.size() / 3);
    for (std::size_t t = 0; t < solid.indices.size() / 3; ++t) {
        const FacePlane plane = facePlane(solid, t);
        if (plane.nx != 0.0 || plane.ny != 0.0 || plane.nz != 0.0) {
            planes.push_back(plane);
        }
    }
    return planes;
}

// How deep inside every plane the point lies; negative outside.
double depthInside(const std::vector<FacePlane>& planes, double x, double y, double z) {
    double depth = std::numeric_limits<double>::infinity();
    for (const FacePlane& p : planes) {
        depth = std::min(depth, p.d - (p.nx * x + p.ny * y + p.nz * z));
    }
    return depth;
}

// A renderer shades every vertex in a draw's index range, used or not, so
// the part keeps only its triangles' corners, in their order.
void keepOnlyUsedVertices(Mesh& mesh, const std::vector<std::uint16_t>& indices) {
    constexpr int unused = -1;
    std::vector<int> renumbered(mesh.positions.size() / 3, unused);
    for (const std::uint16_t index : indices) {
        renumbered[index] = 0;
    }
    std::vector<float> positions, normals;
    int next = 0;
    for (std::size_t i = 0; i < renumbered.size(); ++i) {
        if (renumbered[i] == unused) {
            continue;
        }
        renumbered[i] = next++;
        positions.insert(positions.end(), &mesh.positions[3 * i], &mesh.positions[3 * i] + 3);
        normals.insert(normals.end(), &mesh.normals[3 * i], &mesh.normals[3 * i] + 3);
    }
    mesh.facingIndices.clear();
    mesh.facingCosines.clear();
    mesh.nearestFace = 0.0f;
    mesh.positions = std::move(positions);
    mesh.normals = std::move(normals);
    mesh.indices.clear();
    for (const std::uint16_t index : indices) {
        mesh.indices.push_back(static_cast<std::uint16_t>(renumbered[index]));
    }
}

}  // namespace

// The inner sides of a closed solid's faces meet in a convex region within
// the solid (the whole solid where it is convex), so a triangle with all
// three corners in that region lies wholly inside.
VisiblePart visiblePart(const Mesh& inner, const Mesh& outer, const float innerToOuter[16], float margin) {
    VisiblePart part{inner, std::numeric_limits<float>::infinity()};
    part.mesh.indices.clear();
    const std::vector<FacePlane> planes = facePlanes(outer);
    // Fewer than a tetrahedron's faces enclose nothing.
    if (planes.size() < 4) {
        part.mesh.indices = inner.indices;
        return part;
    }
    const float* m = innerToOuter;
    const std::size_t vertices = inner.positions.size() / 3;
    std::vector<double> depth(vertices);
    for (std::size_t i = 0; i < vertices; ++i) {
        const double x = inner.positions[3 * i], y = inner.positions[3 * i + 1], z = inner.positions[3 * i + 2];
        depth[i] = depthInside(planes, m[0] * x + m[4] * y + m[8] * z + m[12], m[1] * x + m[5] * y + m[9] * z + m[13],
                               m[2] * x + m[6] * y + m[10] * z + m[14]);
    }
    std::vector<std::uint16_t> kept;
    for (std::size_t t = 0; t + 2 < inner.indices.size(); t += 3) {
        const double least =
            std::min({depth[inner.indices[t]], depth[inner.indices[t + 1]], depth[inner.indices[t + 2]]});
        if (least >= margin) {
            part.slack = std::min(part.slack, static_cast<float>(least));
        } else {
            kept.insert(kept.end(), &inner.indices[t], &inner.indices[t] + 3);
        }
    }
    keepOnlyUsedVertices(part.mesh, kept);
    return part;
}

}  // namespace support
