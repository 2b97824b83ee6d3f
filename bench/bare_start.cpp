// The start-up floors: bare GLUT programs that open the game's window (same
// size, place, title and display mode) and swap one frame, then idle until
// they are killed: a cleared frame, or one lit sphere of the game's slices
// and stacks. The bench times them against the game.
// Usage: saucers_bare_start [plain|multisample] [clear|sphere]
#include <cstring>

#include <GL/glut.h>

namespace {

void clearAndSwap() {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glutSwapBuffers();
}

void sphereAndSwap() {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    glTranslatef(0.0f, 0.0f, -30.0f);
    glutSolidSphere(5.0, 16, 16);
    glutSwapBuffers();
}

void lightTheScene() {
    glMatrixMode(GL_PROJECTION);
    glFrustum(-5.0, 5.0, -2.5, 2.5, 5.0, 100.0);
    glMatrixMode(GL_MODELVIEW);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glEnable(GL_DEPTH_TEST);
    const GLfloat red[4] = {0.8f, 0.1f, 0.1f, 1.0f};
    glMaterialfv(GL_FRONT, GL_DIFFUSE, red);
}

}  // namespace

int main(int argc, char** argv) {
    glutInit(&argc, argv);
    const bool multisample = argc > 1 && std::strcmp(argv[1], "multisample") == 0;
    const bool sphere = argc > 2 && std::strcmp(argv[2], "sphere") == 0;
    glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGB | GLUT_DEPTH | (multisample ? GLUT_MULTISAMPLE : 0));
    glutInitWindowSize(1280, 640);
    glutInitWindowPosition(0, 0);
    glutCreateWindow("Saucers");
    if (multisample) {
        glEnable(GL_MULTISAMPLE);
    }
    if (sphere) {
        lightTheScene();
    }
    glutDisplayFunc(sphere ? sphereAndSwap : clearAndSwap);
    glutMainLoop();
    return 0;
}
