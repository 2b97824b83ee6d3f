#include <GL/gl.h>

#include "support/platform.h"

namespace support {

void drawMesh(const Mesh& mesh, MeshPart part) {
    const std::uint16_t* indices = mesh.indices.data();
    std::size_t count = mesh.indices.size();
    if (part.order >= 0) {
        indices = &mesh.facingIndices[part.order * mesh.indices.size()];
        count = 3 * static_cast<std::size_t>(part.triangles);
    }
    if (count == 0) {
        return;
    }
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, mesh.positions.data());
    glNormalPointer(GL_FLOAT, 0, mesh.normals.data());
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_SHORT, indices);
    glPopClientAttrib();
}

bool currentDrawPlace(DrawPlace& place) {
    glGetFloatv(GL_MODELVIEW_MATRIX, place.modelview);
    glGetFloatv(GL_PROJECTION_MATRIX, place.projection);
    GLboolean depthWrites = GL_FALSE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrites);
    place.hides = depthWrites && glIsEnabled(GL_DEPTH_TEST) && !glIsEnabled(GL_BLEND);
    GLint culled = 0, front = 0;
    glGetIntegerv(GL_CULL_FACE_MODE, &culled);
    glGetIntegerv(GL_FRONT_FACE, &front);
    place.cullsBack = glIsEnabled(GL_CULL_FACE) && culled == GL_BACK && front == GL_CCW;
    return true;
}

}  // namespace support
