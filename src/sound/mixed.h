// Internal to the sound module: the clips and voices that the play calls
// feed (mixed_player.cpp), for the platform's output that mixes them into
// its device's buffers (wave_out.cpp on Windows).
#pragma once

#include "sound/mixer.h"

namespace sound {

Mixer& playMixer();

// Makes every clip, once; before the first mix.
void makeMixedClips();

// The play calls stop reaching the mixer, before the device closes.
void endPlaying();

}  // namespace sound
