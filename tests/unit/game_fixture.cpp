#include "game_fixture.h"

void runIdle(int calls) {
    for (int i = 0; i < calls; ++i) {
        idle();
    }
}
