// The rules' cues as the program plays them: the game's units become the
// sound's here, so neither side knows the other.
#include "game/cues.h"
#include "sound/sound.h"

namespace {

constexpr float fieldHalfWidth = 20.0f;

}  // namespace

void cue::fired(int saucersFiring) {
    sound::playShot();
    if (saucersFiring > 0) {
        sound::playVolley(saucersFiring);
    }
}

void cue::saucerDestroyed(float x) { sound::playBurst(x / fieldHalfWidth); }

void cue::gameEnded(bool won) { sound::playPhrase(won); }
