#include "game/game.h"
#include "sound/sound.h"
#include "support/allocator.h"

int main(int argc, char** argv) {
    support::keepFreedMemoryForReuse();
    sound::start();
    return runGame(&argc, argv);
}
