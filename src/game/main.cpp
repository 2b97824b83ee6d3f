#include "game/game.h"
#include "sound/sound.h"
#include "support/allocator.h"
#include "support/renderer_start.h"
#include "support/settings.h"

int main(int argc, char** argv) {
    support::keepFreedMemoryForReuse();
    if (support::soundWanted()) {
        sound::start();
    }
    support::prepareRenderer();
    return runGame(&argc, argv);
}
