// The play calls over our own mixer, for a platform without OpenAL: the
// same clips and pools as on OpenAL (each pool's voices taken in turn), a
// request queued for the device's thread, which mixes. The device is
// opened apart (device_thread.cpp), so that the window need not wait for
// it; until it is ready every sound is skipped.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <vector>

#include "sound/device.h"
#include "sound/mixed.h"
#include "sound/sound.h"

namespace sound {

namespace {

struct Pool {
    int firstVoice;
    int size;
    int next;
};

struct Player {
    Mixer mixer;
    std::vector<float> clips[clipCount];
    bool clipsMade = false;
    Pool shots{0, 2, 0};
    Pool volleys{2, 2, 0};
    Pool bursts{4, 4, 0};
    Pool phrases{8, 1, 0};
    std::atomic<bool> on{false};
    bool started = false;
};

Player& player = *new Player;

void play(Pool& pool, Clip clip, float pan) {
    if (!player.on.load(std::memory_order_acquire) || player.mixer.muted.load(std::memory_order_relaxed)) {
        return;
    }
    const std::vector<float>& samples = player.clips[static_cast<int>(clip)];
    PlayRequest request;
    request.voice = pool.firstVoice + pool.next;
    request.clip = {samples.data(), static_cast<int>(samples.size())};
    request.pan = pan;
    pool.next = (pool.next + 1) % pool.size;
    requestPlay(player.mixer.queue, request);
}

}  // namespace

Mixer& playMixer() { return player.mixer; }

void makeMixedClips() {
    if (player.clipsMade) {
        return;
    }
    for (int clip = 0; clip < clipCount; ++clip) {
        player.clips[clip] = synthesize(static_cast<Clip>(clip));
    }
    player.clipsMade = true;
}

void beginPlaying() { player.on.store(true, std::memory_order_release); }

void endPlaying() { player.on.store(false, std::memory_order_release); }

void sayNoDevice() { std::fputs("saucers: no sound device; sound is off\n", stderr); }

void start() {
    if (player.started) {
        return;
    }
    player.started = true;
    startDevice();
}

bool on() { return player.on.load(std::memory_order_acquire); }

void setMuted(bool muted) { player.mixer.muted.store(muted, std::memory_order_relaxed); }

void playShot() { play(player.shots, Clip::shot, 0.0f); }

void playVolley(int voices) { play(player.volleys, volleyClip(voices), 0.0f); }

void playBurst(float pan) { play(player.bursts, Clip::burst, std::clamp(pan, -1.0f, 1.0f)); }

void playPhrase(bool rising) { play(player.phrases, rising ? Clip::rising : Clip::falling, 0.0f); }

}  // namespace sound
