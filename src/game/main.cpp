#include "game/game.h"
#include "support/allocator.h"

int main(int argc, char** argv) {
    support::keepFreedMemoryForReuse();
    return runGame(&argc, argv);
}
