/*
 * Builds indexed triangle meshes with a normal for each vertex and draws them from client-side
 * arrays.
 */
#include "support/mesh.h"

#include <GL/gl.h>

namespace support {

std::uint16_t addVertex(Mesh& mesh, float x, float y, float z, float nx, float ny, float nz) {
    // Three floats make a vertex, so nine stored already give index 3. Indices are 16 bits wide,
    // which limits a mesh to 65,536 vertices.
    const auto index = static_cast<std::uint16_t>(mesh.positions.size() / 3);
    mesh.positions.insert(mesh.positions.end(), {x, y, z});
    mesh.normals.insert(mesh.normals.end(), {nx, ny, nz});
    return index;
}

void addTriangle(Mesh& mesh, int a, int b, int c) {
    mesh.indices.insert(mesh.indices.end(), {static_cast<std::uint16_t>(a), static_cast<std::uint16_t>(b),
                                             static_cast<std::uint16_t>(c)});
}

void drawMesh(const Mesh& mesh) {
    if (mesh.indices.empty()) {
        return;
    }
    // Saves the caller's array state, so the pointers into this mesh don't stay set after drawing.
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, mesh.positions.data());
    glNormalPointer(GL_FLOAT, 0, mesh.normals.data());
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(mesh.indices.size()), GL_UNSIGNED_SHORT, mesh.indices.data());
    glPopClientAttrib();
}

}  // namespace support
