/*
 * Appends vertices and triangles to a mesh's flat arrays, hands out mesh ids and works out a
 * triangle's plane. Builders add vertices first and pass the indices they get back to addTriangle,
 * which does not check them.
 */
#include "support/shapes/mesh.h"

#include <cmath>

namespace support {

std::uint32_t newMeshId() {
    static std::uint32_t lastId = 0;
    return ++lastId;
}

std::uint16_t addVertex(Mesh& mesh, float x, float y, float z, float nx, float ny, float nz) {
    // Three floats make a vertex, so 12 floats already stored give the new one index 4; the cast
    // holds only up to index 65535.
    const auto index = static_cast<std::uint16_t>(mesh.positions.size() / 3);
    mesh.positions.insert(mesh.positions.end(), {x, y, z});
    mesh.normals.insert(mesh.normals.end(), {nx, ny, nz});
    return index;
}

void addTriangle(Mesh& mesh, int a, int b, int c) {
    mesh.indices.insert(mesh.indices.end(), {static_cast<std::uint16_t>(a), static_cast<std::uint16_t>(b),
                                             static_cast<std::uint16_t>(c)});
}

FacePlane facePlane(const Mesh& mesh, std::size_t triangle) {
    const float* p0 = &mesh.positions[3 * mesh.indices[3 * triangle]];
    const float* p1 = &mesh.positions[3 * mesh.indices[3 * triangle + 1]];
    const float* p2 = &mesh.positions[3 * mesh.indices[3 * triangle + 2]];
    const double ux = p1[0] - double(p0[0]), uy = p1[1] - double(p0[1]), uz = p1[2] - double(p0[2]);
    const double vx = p2[0] - double(p0[0]), vy = p2[1] - double(p0[1]), vz = p2[2] - double(p0[2]);
    const double nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
    const double length = std::sqrt(nx * nx + ny * ny + nz * nz);
    // Negated so that a NaN length ends here too, not only a zero one.
    if (!(length > 0.0)) {
        return {0.0, 0.0, 0.0, 0.0};
    }
    const double x = nx / length, y = ny / length, z = nz / length;
    return {x, y, z, x * p0[0] + y * p0[1] + z * p0[2]};
}

}  // namespace support
