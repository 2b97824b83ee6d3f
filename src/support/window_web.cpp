// The browser's window: a WebGL canvas of the desktop window's size.
#include <GL/glut.h>

#include "support/support.h"
#include "support/view.h"

namespace support {

// The emulation lights per vertex and always normalizes, so neither
// GL_NORMALIZE nor a shade model is set (both only log there); its viewer is
// made local by the page's script, which rewrites the emulation's shader.
void init() {
    glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGB | GLUT_DEPTH | GLUT_MULTISAMPLE);
    glutInitWindowSize(windowWidth, windowHeight);
    glutCreateWindow(windowTitle);
    prepareView(windowWidth, windowHeight);
}

}  // namespace support
