// The moments a player should hear, told by the rules where they happen. The
// program turns them into sound (sound_cues.cpp); the tests record them.
#pragma once

namespace cue {

void fired(int saucersFiring);  // the cannon fired and this many saucers answered
void saucerDestroyed(float x);  // field x of the saucer, -20 (left) to 20 (right)
void gameEnded(bool won);       // once, in the step that ends the game

}  // namespace cue
