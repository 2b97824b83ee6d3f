/*
 * Builds a cube centred on the origin by scaling a unit cube's corner table. Each face gets four
 * vertices of its own, 24 in all, because a corner shared between faces would need three different
 * normals.
 */
#include "support/shapes/mesh.h"

namespace support {

namespace {

struct Face {
    float normal[3];
    int corners[4];  // into the cube's corners, counter-clockwise from outside
};

// freeglut's faces in its order: front, right, top, left, bottom, back.
constexpr float corners[8][3] = {
    {0.5f, 0.5f, 0.5f},  {-0.5f, 0.5f, 0.5f},  {-0.5f, -0.5f, 0.5f}, {0.5f, -0.5f, 0.5f},
    {0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, -0.5f}, {-0.5f, 0.5f, -0.5f}, {-0.5f, -0.5f, -0.5f},
};
constexpr Face faces[6] = {
    {{0.0f, 0.0f, 1.0f}, {0, 1, 2, 3}},  {{1.0f, 0.0f, 0.0f}, {0, 3, 4, 5}},  {{0.0f, 1.0f, 0.0f}, {0, 5, 6, 1}},
    {{-1.0f, 0.0f, 0.0f}, {1, 6, 7, 2}}, {{0.0f, -1.0f, 0.0f}, {7, 4, 3, 2}}, {{0.0f, 0.0f, -1.0f}, {4, 7, 6, 5}},
};

}  // namespace

Mesh buildCubeMesh(double size) {
    Mesh mesh;
    // Written as a negation so that NaN, like zero and negative sizes, gives an empty mesh.
    if (!(size > 0.0)) {
        return mesh;
    }
    const float scale = static_cast<float>(size);
    for (const Face& face : faces) {
        const float* n = face.normal;
        int first = 0;
        for (int k = 0; k < 4; ++k) {
            const float* p = corners[face.corners[k]];
            const int index = addVertex(mesh, p[0] * scale, p[1] * scale, p[2] * scale, n[0], n[1], n[2]);
            first = k == 0 ? index : first;
        }
        // Splits the face into two triangles from its first corner, keeping the table's winding.
        addTriangle(mesh, first, first + 1, first + 2);
        addTriangle(mesh, first, first + 2, first + 3);
    }
    return mesh;
}

}  // namespace support
