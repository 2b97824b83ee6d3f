#include "game/game.h"
#include "sound/sound.h"
#include "support/support.h"

int main(int argc, char** argv) {
    support::keepFreedMemoryForReuse();
    // Before the sound's thread, which reads the environment this may set.
    support::prepareRenderer();
    if (support::soundWanted()) {
        sound::start();
    }
    support::whenMuteChanges(sound::setMuted);
    return runGame(&argc, argv);
}
