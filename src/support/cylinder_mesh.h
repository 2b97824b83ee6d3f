// The cylinder's geometry, built apart from GL so it can be checked on its own.
#pragma once

#include <vector>

namespace support {

// Triangles (three vertices each, counter-clockwise seen from outside), with
// one unit normal per vertex; xyz triples in both arrays.
struct CylinderMesh {
    std::vector<float> positions;
    std::vector<float> normals;
};

CylinderMesh buildCylinderMesh(double length, double radius, int slices, int stacks);

// Draws the mesh with the current material; leaves the client arrays as found.
void drawCylinderMesh(const CylinderMesh& mesh);

}  // namespace support
