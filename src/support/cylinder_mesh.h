// The cylinder's geometry, built apart from GL so it can be checked on its own.
#pragma once

#include <cstdint>
#include <vector>

namespace support {

// Indexed triangles, counter-clockwise seen from outside. Vertices are shared
// along the side, where the normal is smooth, and kept apart on the caps,
// where it turns sharply; xyz triples in both arrays, one unit normal each.
struct CylinderMesh {
    std::vector<float> positions;
    std::vector<float> normals;
    std::vector<std::uint16_t> indices;
};

CylinderMesh buildCylinderMesh(double length, double radius, int slices, int stacks);

// Draws the mesh with the current material; leaves the client arrays as found.
void drawCylinderMesh(const CylinderMesh& mesh);

}  // namespace support
