// Records the cues the rules give, in place of the program's sound. A fixed
// log: it never allocates, so the heap accounting sees none of it.
#pragma once

#include <cstddef>

namespace cueLog {

enum class Kind { fired, saucerDestroyed, gameEnded };

struct Cue {
    Kind kind;
    int saucersFiring;  // fired
    float x;            // saucerDestroyed
    bool won;           // gameEnded
};

constexpr std::size_t capacity = 64;

void reset();
std::size_t count();  // every cue since the reset, kept or not
std::size_t count(Kind kind);
const Cue& at(std::size_t index);  // the first `capacity` cues are kept

}  // namespace cueLog
