#include <GL/gl.h>

#include "support/shapes/mesh.h"

namespace support {

void drawMesh(const Mesh& mesh) {
    if (mesh.indices.empty()) {
        return;
    }
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, mesh.positions.data());
    glNormalPointer(GL_FLOAT, 0, mesh.normals.data());
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(mesh.indices.size()), GL_UNSIGNED_SHORT, mesh.indices.data());
    glPopClientAttrib();
}

// Only what may change between the scene's draws is asked: the rest (the
// depth test's function, culling, filled polygons) is as init left it.
bool currentDrawPlace(DrawPlace& place) {
    glGetFloatv(GL_MODELVIEW_MATRIX, place.modelview);
    glGetFloatv(GL_PROJECTION_MATRIX, place.projection);
    GLboolean depthWrites = GL_FALSE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrites);
    place.hides = depthWrites && glIsEnabled(GL_DEPTH_TEST) && !glIsEnabled(GL_BLEND);
    return true;
}

}  // namespace support
