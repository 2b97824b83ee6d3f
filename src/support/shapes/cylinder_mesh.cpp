#include "support/shapes/mesh.h"

#include <cmath>

namespace support {

namespace {

constexpr double fullTurn = 6.283185307179586;
constexpr int maxVertices = 65536;  // indices are 16-bit

}  // namespace

Mesh buildCylinderMesh(double length, double radius, int slices, int stacks) {
    Mesh mesh;
    const long vertexCount = 2L * slices + 2L * (slices + 1);
    if (slices < 3 || stacks < 1 || vertexCount > maxVertices || !(length > 0.0) || !(radius > 0.0)) {
        return mesh;
    }
    // Rim points are computed once so that the sides and the caps share them
    // bit for bit and the solid has no cracks.
    std::vector<float> unitX(slices), unitZ(slices), rimX(slices), rimZ(slices);
    for (int s = 0; s < slices; ++s) {
        const double angle = fullTurn * s / slices;
        unitX[s] = static_cast<float>(std::sin(angle));
        unitZ[s] = static_cast<float>(std::cos(angle));
        rimX[s] = static_cast<float>(radius * std::sin(angle));
        rimZ[s] = static_cast<float>(radius * std::cos(angle));
    }
    const float bottom = static_cast<float>(-length / 2);
    const float top = static_cast<float>(length / 2);
    mesh.positions.reserve(3 * vertexCount);
    mesh.normals.reserve(3 * vertexCount);
    mesh.indices.reserve(3 * 4 * slices);

    // The side's normals are the same all along its length, so stacks would
    // only add triangles: one band from the bottom rim to the top, whatever
    // was asked.
    for (const float y : {bottom, top}) {
        for (int s = 0; s < slices; ++s) {
            addVertex(mesh, rimX[s], y, rimZ[s], unitX[s], 0.0f, unitZ[s]);
        }
    }
    for (int s = 0; s < slices; ++s) {
        const int t = (s + 1) % slices;
        addTriangle(mesh, s, t, slices + t);
        addTriangle(mesh, s, slices + t, slices + s);
    }
    struct Cap {
        float y, normalY;
    };
    for (const Cap cap : {Cap{top, 1.0f}, Cap{bottom, -1.0f}}) {
        const int centre = addVertex(mesh, 0.0f, cap.y, 0.0f, 0.0f, cap.normalY, 0.0f);
        for (int s = 0; s < slices; ++s) {
            addVertex(mesh, rimX[s], cap.y, rimZ[s], 0.0f, cap.normalY, 0.0f);
        }
        for (int s = 0; s < slices; ++s) {
            const int a = centre + 1 + s;
            const int b = centre + 1 + (s + 1) % slices;
            if (cap.normalY > 0.0f) {
                addTriangle(mesh, centre, a, b);
            } else {
                addTriangle(mesh, centre, b, a);
            }
        }
    }
    return mesh;
}

}  // namespace support
