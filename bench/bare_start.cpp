// The start-up floor: a bare GLUT program that opens the game's window (same
// size, place, title and display mode) and swaps one cleared frame, then
// idles until it is killed. scripts/bench times it against the game.
// Usage: saucers_bare_start [plain|multisample]
#include <cstring>

#include <GL/glut.h>

namespace {

void clearAndSwap() {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glutSwapBuffers();
}

}  // namespace

int main(int argc, char** argv) {
    glutInit(&argc, argv);
    const bool multisample = argc > 1 && std::strcmp(argv[1], "multisample") == 0;
    glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGB | GLUT_DEPTH | (multisample ? GLUT_MULTISAMPLE : 0));
    glutInitWindowSize(1280, 640);
    glutInitWindowPosition(0, 0);
    glutCreateWindow("Saucers");
    if (multisample) {
        glEnable(GL_MULTISAMPLE);
    }
    glutDisplayFunc(clearAndSwap);
    glutMainLoop();
    return 0;
}
