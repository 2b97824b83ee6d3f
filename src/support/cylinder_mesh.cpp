/*
 * Builds a capped cylinder, centred on the origin with its axis along y, as a flat list of
 * triangles, and draws such a list from client memory. Rim points and ring heights are worked out
 * first, and sides and caps then take their corners from those tables. Every three vertices in a
 * row make one triangle, so a corner that several triangles share is written again for each.
 */
#include "support/cylinder_mesh.h"

#include <cmath>

#include <GL/gl.h>

namespace support {

namespace {

constexpr double fullTurn = 6.283185307179586;

struct Builder {
    CylinderMesh& mesh;

    void vertex(float x, float y, float z, float nx, float ny, float nz) {
        mesh.positions.insert(mesh.positions.end(), {x, y, z});
        mesh.normals.insert(mesh.normals.end(), {nx, ny, nz});
    }
};

}  // namespace

CylinderMesh buildCylinderMesh(double length, double radius, int slices, int stacks) {
    CylinderMesh mesh;
    // Written as !(x > 0) so that a NaN is refused too; the caller gets an empty mesh, which
    // drawCylinderMesh skips.
    if (slices < 3 || stacks < 1 || !(length > 0.0) || !(radius > 0.0)) {
        return mesh;
    }
    // Rim points are computed once so that the sides and the caps share them
    // bit for bit and the solid has no cracks.
    std::vector<float> rimX(slices + 1);
    std::vector<float> rimZ(slices + 1);
    std::vector<float> unitX(slices + 1);
    std::vector<float> unitZ(slices + 1);
    for (int s = 0; s <= slices; ++s) {
        // The modulo gives the last point the angle 0 again, not a full turn whose computed sine
        // is not quite 0, so the seam closes exactly.
        const double angle = fullTurn * (s % slices) / slices;
        unitX[s] = static_cast<float>(std::sin(angle));
        unitZ[s] = static_cast<float>(std::cos(angle));
        rimX[s] = static_cast<float>(radius * std::sin(angle));
        rimZ[s] = static_cast<float>(radius * std::cos(angle));
    }
    std::vector<float> ringY(stacks + 1);
    for (int k = 0; k <= stacks; ++k) {
        ringY[k] = static_cast<float>(-length / 2 + length * k / stacks);
    }
    const float top = ringY[stacks];
    const float bottom = ringY[0];

    // Two triangles for each side panel and one a slice for each cap: 8 slices and 2 stacks make
    // 32 + 16 = 48 triangles, 144 vertices, 432 floats an array.
    const std::size_t vertexCount = 3 * (2 * slices * stacks + 2 * slices);
    mesh.positions.reserve(3 * vertexCount);
    mesh.normals.reserve(3 * vertexCount);
    Builder b{mesh};

    for (int k = 0; k < stacks; ++k) {
        const float y0 = ringY[k];
        const float y1 = ringY[k + 1];
        for (int s = 0; s < slices; ++s) {
            const int t = s + 1;
            b.vertex(rimX[s], y0, rimZ[s], unitX[s], 0, unitZ[s]);
            b.vertex(rimX[t], y0, rimZ[t], unitX[t], 0, unitZ[t]);
            b.vertex(rimX[t], y1, rimZ[t], unitX[t], 0, unitZ[t]);
            b.vertex(rimX[s], y0, rimZ[s], unitX[s], 0, unitZ[s]);
            b.vertex(rimX[t], y1, rimZ[t], unitX[t], 0, unitZ[t]);
            b.vertex(rimX[s], y1, rimZ[s], unitX[s], 0, unitZ[s]);
        }
    }
    for (int s = 0; s < slices; ++s) {
        const int t = s + 1;
        b.vertex(0, top, 0, 0, 1, 0);
        b.vertex(rimX[s], top, rimZ[s], 0, 1, 0);
        b.vertex(rimX[t], top, rimZ[t], 0, 1, 0);
        // The bottom takes t before s, the reverse of the top, so that it faces down.
        b.vertex(0, bottom, 0, 0, -1, 0);
        b.vertex(rimX[t], bottom, rimZ[t], 0, -1, 0);
        b.vertex(rimX[s], bottom, rimZ[s], 0, -1, 0);
    }
    return mesh;
}

void drawCylinderMesh(const CylinderMesh& mesh) {
    if (mesh.positions.empty()) {
        return;
    }
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, mesh.positions.data());
    glNormalPointer(GL_FLOAT, 0, mesh.normals.data());
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(mesh.positions.size() / 3));
    glPopClientAttrib();
}

}  // namespace support
