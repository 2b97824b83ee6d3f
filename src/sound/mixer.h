// Clips mixed into a sound device's buffers, for a platform without OpenAL:
// a few voices, each a clip playing from its start at a pan, summed into
// 16-bit stereo. The game's thread asks for sounds through a queue that
// never waits or allocates; the device's thread takes them and mixes.
// Plain code. Internal to the sound module.
#pragma once

#include <atomic>
#include <cstdint>

namespace sound {

// The play calls' pools together: 2 shots, 2 volleys, 4 bursts, 1 phrase.
constexpr int mixerVoices = 9;
constexpr int mixerChannels = 2;

struct MixClip {
    const float* samples = nullptr;  // mono, -1 to 1
    int length = 0;
};

struct Voice {
    MixClip clip;
    int position = 0;
    float left = 0.0f;
    float right = 0.0f;
};

// A sound asked for: the voice it takes over, its clip, its pan.
struct PlayRequest {
    int voice = 0;
    MixClip clip;
    float pan = 0.0f;
};

// One writer (the game's thread) and one reader (the device's). Full, a
// request is dropped rather than waited for.
constexpr int queueSize = 64;
struct PlayQueue {
    PlayRequest requests[queueSize];
    std::atomic<unsigned> written{0};
    std::atomic<unsigned> read{0};
};

struct Mixer {
    Voice voices[mixerVoices];
    PlayQueue queue;
    // Muted, the voices play on in silence: unmuted, they are heard from
    // where they have got to.
    std::atomic<bool> muted{false};
};

// False when the queue is full.
bool requestPlay(PlayQueue& queue, const PlayRequest& request);

// Equal-power pan: -1 hard left, 0 both sides at 1/sqrt(2), 1 hard right.
void panGains(float pan, float& left, float& right);

// Takes the queued requests (each restarts its voice with its clip) and
// writes `frames` stereo frames, left then right, clipped to 16 bits.
void mix(Mixer& mixer, std::int16_t* out, int frames);

}  // namespace sound
