/*
 * Carries play requests from one thread to another and mixes the sounding clips into 16-bit
 * stereo. requestPlay fills a slot of the ring and then publishes it by advancing written. mix
 * first drains the ring, restarting the voices named, and then sums the voices frame by frame. The
 * requesting side never touches the voices, so they need no lock.
 */
#include "sound/mixer.h"

#include <algorithm>
#include <cmath>

namespace sound {

namespace {

constexpr float fullScale = 32767.0f;
constexpr float quarterTurn = 1.57079632679f;

void takeRequests(Mixer& mixer) {
    PlayQueue& queue = mixer.queue;
    const unsigned written = queue.written.load(std::memory_order_acquire);
    unsigned read = queue.read.load(std::memory_order_relaxed);
    for (; read != written; ++read) {
        const PlayRequest& request = queue.requests[read % queueSize];
        if (request.voice < 0 || request.voice >= mixerVoices) {
            continue;
        }
        Voice& voice = mixer.voices[request.voice];
        voice.clip = request.clip;
        voice.position = 0;
        panGains(request.pan, voice.left, voice.right);
    }
    // Released after the copies, so the writer cannot reuse a slot that is still being read.
    queue.read.store(read, std::memory_order_release);
}

std::int16_t clipped(float sample) {
    return static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * fullScale));
}

}  // namespace

bool requestPlay(PlayQueue& queue, const PlayRequest& request) {
    const unsigned written = queue.written.load(std::memory_order_relaxed);
    // Unsigned subtraction gives the number waiting even when written has wrapped past zero and
    // read has not.
    if (written - queue.read.load(std::memory_order_acquire) >= queueSize) {
        return false;
    }
    queue.requests[written % queueSize] = request;
    queue.written.store(written + 1, std::memory_order_release);
    return true;
}

void panGains(float pan, float& left, float& right) {
    // Pan 0.5 gives 0.75 of a quarter turn: about 0.38 left and 0.92 right.
    const float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * 0.5f * quarterTurn;
    left = std::cos(angle);
    right = std::sin(angle);
}

void mix(Mixer& mixer, std::int16_t* out, int frames) {
    takeRequests(mixer);
    const float gain = mixer.muted.load(std::memory_order_relaxed) ? 0.0f : 1.0f;
    for (int frame = 0; frame < frames; ++frame) {
        float left = 0.0f;
        float right = 0.0f;
        for (Voice& voice : mixer.voices) {
            // Also skips a voice never given a clip, whose length is 0.
            if (voice.position >= voice.clip.length) {
                continue;
            }
            const float sample = voice.clip.samples[voice.position++];
            left += sample * voice.left;
            right += sample * voice.right;
        }
        out[mixerChannels * frame] = clipped(left * gain);
        out[mixerChannels * frame + 1] = clipped(right * gain);
    }
}

}  // namespace sound
