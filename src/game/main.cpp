#include "game/game.h"
#include "sound/sound.h"
#include "support/allocator.h"
#include "support/settings.h"

int main(int argc, char** argv) {
    support::keepFreedMemoryForReuse();
    if (support::soundWanted()) {
        sound::start();
    }
    return runGame(&argc, argv);
}
