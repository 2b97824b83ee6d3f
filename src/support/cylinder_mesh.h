// The cylinder's geometry, kept apart from GL so it can be checked on its own.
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

}  // namespace support
