// The clips on OpenAL: one buffer each, made at start-up, and a few sources
// per kind of sound taken in turn, so that a new sound seldom cuts off the
// one before it. Plain AL and ALC calls only. The device is opened apart
// (device_thread.cpp on the desktop, device_page.cpp in the browser), so that
// the window need not wait for it; until then every sound is skipped.
#include <al.h>
#include <alc.h>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "sound/device.h"
#include "sound/sound.h"

namespace sound {
namespace {

constexpr int maxPoolSize = 4;

struct Pool {
    ALuint sources[maxPoolSize];
    int size;
    int next;
};

struct Output {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    ALuint buffers[clipCount] = {};
    Pool shots{{}, 2, 0};
    Pool volleys{{}, 2, 0};
    Pool bursts{{}, 4, 0};
    Pool phrases{{}, 1, 0};
    // Set once the device and every clip are ready, by the opening thread.
    std::atomic<bool> on{false};
    std::atomic<bool> muted{false};
};

Output out;
bool started = false;

Pool* pools[] = {&out.shots, &out.volleys, &out.bursts, &out.phrases};

void loadClip(Clip clip) {
    const std::vector<float> samples = synthesize(clip);
    std::vector<std::int16_t> pcm(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        pcm[i] = static_cast<std::int16_t>(std::lround(samples[i] * 32767.0f));
    }
    alBufferData(out.buffers[static_cast<int>(clip)], AL_FORMAT_MONO16, pcm.data(),
                 static_cast<ALsizei>(pcm.size() * sizeof(pcm[0])), sampleRate);
}

// A device that has gone away keeps taking these calls and plays nothing.
void play(Pool& pool, Clip clip, float pan) {
    if (!out.on.load(std::memory_order_acquire) || out.muted.load(std::memory_order_relaxed)) {
        return;
    }
    const ALuint source = pool.sources[pool.next];
    pool.next = (pool.next + 1) % pool.size;
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(out.buffers[static_cast<int>(clip)]));
    alSource3f(source, AL_POSITION, pan, 0.0f, -std::sqrt(1.0f - pan * pan));
    alSourcePlay(source);
}

}  // namespace

bool openDevice() {
    out.device = alcOpenDevice(nullptr);
    return out.device != nullptr;
}

bool prepareDevice() {
    out.context = alcCreateContext(out.device, nullptr);
    if (!out.context || !alcMakeContextCurrent(out.context)) {
        return false;
    }
    alGetError();
    alGenBuffers(clipCount, out.buffers);
    for (int clip = 0; clip < clipCount; ++clip) {
        loadClip(static_cast<Clip>(clip));
    }
    // Panning by direction only: every source stays one unit from the listener.
    alDistanceModel(AL_NONE);
    alListenerf(AL_GAIN, out.muted.load() ? 0.0f : 1.0f);
    for (Pool* pool : pools) {
        alGenSources(pool->size, pool->sources);
        for (int i = 0; i < pool->size; ++i) {
            alSourcei(pool->sources[i], AL_SOURCE_RELATIVE, AL_TRUE);
            alSource3f(pool->sources[i], AL_POSITION, 0.0f, 0.0f, -1.0f);
        }
    }
    return alGetError() == AL_NO_ERROR;
}

void beginPlaying() { out.on.store(true, std::memory_order_release); }

// Closed properly, a device writing to a file leaves a complete one.
void closeDevice() {
    out.on.store(false);
    if (out.context) {
        for (Pool* pool : pools) {
            alDeleteSources(pool->size, pool->sources);
        }
        alDeleteBuffers(clipCount, out.buffers);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(out.context);
        out.context = nullptr;
    }
    if (out.device) {
        alcCloseDevice(out.device);
        out.device = nullptr;
    }
}

void sayNoDevice() { std::fputs("saucers: no sound device; sound is off\n", stderr); }

void start() {
    if (started) {
        return;
    }
    started = true;
    // Before the device's thread: it changes the environment.
    quietAudioSystemLog();
    startDevice();
}

bool on() { return out.on.load(std::memory_order_acquire); }

void setMuted(bool muted) {
    out.muted.store(muted);
    if (on()) {
        alListenerf(AL_GAIN, muted ? 0.0f : 1.0f);
    }
}

void playShot() { play(out.shots, Clip::shot, 0.0f); }

void playVolley(int voices) { play(out.volleys, volleyClip(voices), 0.0f); }

void playBurst(float pan) { play(out.bursts, Clip::burst, std::fmax(-1.0f, std::fmin(1.0f, pan))); }

void playPhrase(bool rising) { play(out.phrases, rising ? Clip::rising : Clip::falling, 0.0f); }

}  // namespace sound
