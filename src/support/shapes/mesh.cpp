#include "support/shapes/mesh.h"

namespace support {

std::uint32_t newMeshId() {
    static std::uint32_t lastId = 0;
    return ++lastId;
}

std::uint16_t addVertex(Mesh& mesh, float x, float y, float z, float nx, float ny, float nz) {
    const auto index = static_cast<std::uint16_t>(mesh.positions.size() / 3);
    mesh.positions.insert(mesh.positions.end(), {x, y, z});
    mesh.normals.insert(mesh.normals.end(), {nx, ny, nz});
    return index;
}

void addTriangle(Mesh& mesh, int a, int b, int c) {
    mesh.indices.insert(mesh.indices.end(), {static_cast<std::uint16_t>(a), static_cast<std::uint16_t>(b),
                                             static_cast<std::uint16_t>(c)});
}

}  // namespace support
