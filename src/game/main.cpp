#include "game/game.h"
#include "sound/sound.h"
#include "support/support.h"

int main(int argc, char** argv) {
    support::keepFreedMemoryForReuse();
    // Before any thread: the renderer's threads and the sound's read the
    // environment this may set.
    support::prepareRenderer();
    if (support::soundWanted()) {
        support::afterFirstFrame(sound::start);
    }
    support::whenMuteChanges(sound::setMuted);
    return runGame(&argc, argv);
}
