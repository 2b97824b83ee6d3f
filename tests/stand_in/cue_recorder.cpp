/*
 * Stores each cue in a fixed array and counts it, in total and by kind, for a test to read back
 * after a reset.
 */
#include "cue_recorder.h"

#include <cstdlib>

#include "game/cues.h"

namespace cueLog {
namespace {

Cue kept[capacity];
std::size_t total;
std::size_t perKind[3];

void record(const Cue& cue) {
    // A full log drops the cue but still counts it: after 70 cues count() is 70 and at(63) is the
    // last readable.
    if (total < capacity) {
        kept[total] = cue;
    }
    ++total;
    ++perKind[static_cast<int>(cue.kind)];
}

}  // namespace

void reset() {
    // Old entries stay in the array, but at() refuses them once total is zero.
    total = 0;
    perKind[0] = perKind[1] = perKind[2] = 0;
}

std::size_t count() { return total; }

std::size_t count(Kind kind) { return perKind[static_cast<int>(kind)]; }

const Cue& at(std::size_t index) {
    if (index >= total || index >= capacity) {
        std::abort();
    }
    return kept[index];
}

}  // namespace cueLog

void cue::fired(int saucersFiring) { cueLog::record({cueLog::Kind::fired, saucersFiring, 0.0f, false}); }

void cue::saucerDestroyed(float x) { cueLog::record({cueLog::Kind::saucerDestroyed, 0, x, false}); }

void cue::gameEnded(bool won) { cueLog::record({cueLog::Kind::gameEnded, 0, 0.0f, won}); }
