/*
 * Builds the saucer grid, then brings up GLUT, registers the game's callbacks and enters the main
 * loop.
 */
#include <GL/glut.h>

#include "game/game.h"
#include "support/support.h"

namespace {

constexpr float columnSpacing = 2.0f;
constexpr float rowSpacing = 2.0f;
constexpr float leftColumnX = -20.0f;
constexpr float bottomRowY = 10.0f;

}  // namespace

void createFleet() {
    for (int column = 0; column < fleetColumns; ++column) {
        for (int row = 0; row < fleetRows; ++row) {
            // With ten columns and five rows, x runs from -20 to -2 and y from 10 to 18.
            const float x = columnSpacing * static_cast<float>(column) + leftColumnX;
            const float y = rowSpacing * static_cast<float>(row) + bottomRowY;
            // Numbering by column lets turnAtEdges() take the lowest and highest active indexes as
            // the leftmost and rightmost saucers.
            fleet[fleetRows * column + row] = new Ship(x, y, 0.0f);
        }
    }
}

int runGame(int* argc, char** argv) {
    createFleet();
    glutInit(argc, argv);
    support::init();
    glutDisplayFunc(display);
    glutIdleFunc(idle);
    glutKeyboardFunc(keyboard);
    glutSpecialFunc(special);
    glutMainLoop();
    return 0;
}
