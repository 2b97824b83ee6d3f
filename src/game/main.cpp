#include "game/game.h"
#include "sound/sound.h"

int main(int argc, char** argv) {
    sound::start();
    return runGame(&argc, argv);
}
