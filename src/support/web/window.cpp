// The browser's window: a WebGL canvas of the desktop window's default size.
#include <GL/glut.h>

#include "support/scene.h"
#include "support/support.h"
#include "support/window_geometry.h"

namespace support {

// The emulation lights per vertex and always normalizes, so neither
// GL_NORMALIZE nor a shade model is set (both only log there); its viewer is
// made local by the page's script, which rewrites the emulation's shader.
void init() {
    // Nothing asked and no screen to fit: the desktop's default size.
    const WindowPlace canvas = fitWindow(0, 0, WindowPlace{});
    glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGB | GLUT_DEPTH | GLUT_MULTISAMPLE);
    glutInitWindowSize(canvas.width, canvas.height);
    glutCreateWindow(windowTitle);
    prepareScene(canvas.width, canvas.height);
}

}  // namespace support
