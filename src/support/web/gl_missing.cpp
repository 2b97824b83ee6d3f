// The GL and GLUT calls that Emscripten's fixed-function emulation lacks,
// in the forms the game and this layer use them.
#include <GL/glut.h>

extern "C" {

// Only its address is used: the browser's text does not draw GLUT fonts.
void* glutBitmapTimesRoman24 = nullptr;

void glMateriali(GLenum face, GLenum name, GLint value) {
    const GLfloat asFloat = static_cast<GLfloat>(value);
    glMaterialfv(face, name, &asFloat);
}

// The emulation cannot report client state, and only the meshes draw from
// client arrays, turning on the vertex and normal arrays inside a push: so
// the push saves nothing and the pop turns both off again.
void glPushClientAttrib(GLbitfield) {}

void glPopClientAttrib() {
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
}

}  // extern "C"
