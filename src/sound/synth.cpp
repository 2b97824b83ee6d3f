// Every clip is made from sine oscillators, filtered noise and envelopes,
// then scaled to a moderate level, well below full scale, so that a shot, a
// volley and a burst together still fit.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "sound/sound.h"

namespace sound {
namespace {

constexpr float pi = 3.14159265f;
constexpr float fadeOut = 0.008f;  // seconds of raised cosine into every end

int samplesFor(float seconds) { return static_cast<int>(seconds * sampleRate + 0.5f); }

float secondsAt(int i) { return static_cast<float>(i) / sampleRate; }

// A fixed seed: the same clips on every start.
struct Noise {
    std::uint32_t state = 0x2545f491u;
    float next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }
};

// From zero over `attack` seconds, and to exactly zero at `length`.
float edges(int i, int length, float attack) {
    const float t = secondsAt(i);
    const float rise = t < attack ? t / attack : 1.0f;
    const int fade = samplesFor(fadeOut);
    const int left = length - 1 - i;
    return left < fade ? rise * (0.5f - 0.5f * std::cos(pi * static_cast<float>(left) / fade)) : rise;
}

// Per-sample factor of an exponential decay with time constant `seconds`.
double decayStep(float seconds) { return std::exp(-1.0 / (double(seconds) * sampleRate)); }

struct Tone {
    float fromHz, toHz;  // an exponential glide over the tone's length
    float second, third;  // harmonics, relative to the fundamental
    float attack, decay;
};

// The oscillator is a unit phasor turned a little each sample; the glide
// retunes the turn every few samples, and the harmonics come from the
// phasor's sine and cosine. Only multiplications in the loop: start-up stays
// quick.
void addTone(std::vector<float>& out, float startSeconds, float seconds, const Tone& tone, float gain) {
    constexpr int retune = 16;  // samples; the glide's steps stay far below a cent each
    const int start = samplesFor(startSeconds);
    const int length = std::min(samplesFor(seconds), static_cast<int>(out.size()) - start);
    const double glide = std::pow(double(tone.toHz) / tone.fromHz, 1.0 / samplesFor(seconds));
    const double decay = decayStep(tone.decay);
    double hz = tone.fromHz;
    double level = gain;
    double cosine = 1.0, sine = 0.0;
    double turnCos = 1.0, turnSin = 0.0;
    for (int i = 0; i < length; ++i) {
        if (i % retune == 0) {
            const double turn = 2.0 * pi * hz / sampleRate;
            turnCos = std::cos(turn);
            turnSin = std::sin(turn);
            const double size = std::sqrt(cosine * cosine + sine * sine);
            cosine /= size;
            sine /= size;
        }
        const double c = cosine * turnCos - sine * turnSin;
        sine = sine * turnCos + cosine * turnSin;
        cosine = c;
        const float s = static_cast<float>(sine);
        const float wave = s + tone.second * 2.0f * s * static_cast<float>(cosine) + tone.third * (3.0f - 4.0f * s * s) * s;
        out[start + i] += static_cast<float>(level) * wave * edges(i, length, tone.attack);
        hz *= glide;
        level *= decay;
    }
}

void scaleToPeak(std::vector<float>& samples, float peak) {
    float loudest = 0.0f;
    for (float s : samples) {
        loudest = std::max(loudest, std::fabs(s));
    }
    if (loudest > 0.0f) {
        for (float& s : samples) {
            s *= peak / loudest;
        }
    }
}

void scaleToRms(std::vector<float>& samples, float rms) {
    double sum = 0.0;
    for (float s : samples) {
        sum += double(s) * s;
    }
    const float now = static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
    if (now > 0.0f) {
        for (float& s : samples) {
            s *= rms / now;
        }
    }
}

// A bright downward chirp.
std::vector<float> shot() {
    constexpr float length = 0.16f;
    std::vector<float> out(samplesFor(length));
    addTone(out, 0.0f, length, {1500.0f, 420.0f, 0.3f, 0.0f, 0.002f, 0.045f}, 1.0f);
    scaleToPeak(out, 0.4f);
    return out;
}

// The fleet's answer: a chorus of lower, hollow zaps that starts just after
// the shot; each level has more voices, spread wider and a little louder.
std::vector<float> volley(int level) {
    constexpr int voicesAt[volleyLevels] = {1, 3, 6, 10, 15};
    constexpr float delay = 0.03f;
    constexpr float voiceLength = 0.2f;
    const float spread = 0.02f + 0.025f * static_cast<float>(level);
    const int voices = voicesAt[level];
    std::vector<float> out(samplesFor(delay + spread + voiceLength));
    Noise noise;
    for (int v = 0; v < voices; ++v) {
        const float detune = 1.0f + 0.06f * noise.next();
        const float start = delay + spread * static_cast<float>(v) / voices;
        addTone(out, start, voiceLength, {700.0f * detune, 200.0f * detune, 0.0f, 0.2f, 0.004f, 0.07f}, 1.0f);
    }
    scaleToRms(out, 0.06f + 0.01f * static_cast<float>(level));
    return out;
}

// Noise through a closing low-pass over a falling thump.
std::vector<float> burst() {
    constexpr float length = 0.42f;
    std::vector<float> out(samplesFor(length));
    const int n = static_cast<int>(out.size());
    Noise noise;
    const double closing = decayStep(0.08f);
    const double decay = decayStep(0.09f);
    double opening = 2500.0;  // Hz above the filter's floor of 200
    double level = 1.0;
    float once = 0.0f;
    float twice = 0.0f;  // two poles: no hiss left on top
    for (int i = 0; i < n; ++i) {
        const float pole = static_cast<float>(1.0 - std::exp(-2.0 * pi * (opening + 200.0) / sampleRate));
        once += pole * (noise.next() - once);
        twice += pole * (once - twice);
        out[i] = twice * static_cast<float>(level) * edges(i, n, 0.002f);
        opening *= closing;
        level *= decay;
    }
    addTone(out, 0.0f, length, {150.0f, 45.0f, 0.2f, 0.0f, 0.003f, 0.12f}, 0.5f);
    scaleToPeak(out, 0.5f);
    return out;
}

// Four overlapping notes; the last one rings longer, and on the way down
// it sags a little in pitch.
std::vector<float> phrase(const float (&notes)[4], float spacing, float lastLength, float lastSag) {
    constexpr float noteLength = 0.22f;
    const float length = 3.0f * spacing + lastLength;
    std::vector<float> out(samplesFor(length));
    for (int k = 0; k < 3; ++k) {
        addTone(out, spacing * k, noteLength, {notes[k], notes[k], 0.25f, 0.08f, 0.006f, 0.12f}, 1.0f);
    }
    addTone(out, 3.0f * spacing, lastLength, {notes[3], notes[3] * lastSag, 0.25f, 0.08f, 0.006f, 0.25f}, 1.0f);
    scaleToPeak(out, 0.4f);
    return out;
}

}  // namespace

Clip volleyClip(int voices) {
    const int level = std::clamp((voices - 1) / 10, 0, volleyLevels - 1);
    return static_cast<Clip>(static_cast<int>(Clip::volley1) + level);
}

std::vector<float> synthesize(Clip clip) {
    constexpr float upward[4] = {523.25f, 659.26f, 783.99f, 1046.50f};    // C E G C
    constexpr float downward[4] = {392.00f, 311.13f, 261.63f, 196.00f};  // G E-flat C G
    switch (clip) {
        case Clip::shot:
            return shot();
        case Clip::volley1:
        case Clip::volley2:
        case Clip::volley3:
        case Clip::volley4:
        case Clip::volley5:
            return volley(static_cast<int>(clip) - static_cast<int>(Clip::volley1));
        case Clip::burst:
            return burst();
        case Clip::rising:
            return phrase(upward, 0.1f, 0.5f, 1.0f);
        case Clip::falling:
            return phrase(downward, 0.15f, 0.6f, 0.94f);
        case Clip::count:
            break;
    }
    return {};
}

}  // namespace sound
