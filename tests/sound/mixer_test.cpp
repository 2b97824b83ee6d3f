// The mixer that plays the clips where there is no OpenAL: voices summed
// at their pans into 16-bit stereo, clipped, a voice restarted by a new
// request, and a queue that drops rather than waits when full.
#include <cmath>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "sound/mixer.h"

namespace {

using sound::MixClip;
using sound::Mixer;
using sound::PlayRequest;

// The buffer starts at 12345 rather than 0, so a sample that mix fails to write shows up as noise
// where silence is expected.
std::vector<std::int16_t> mixFrames(Mixer& mixer, int frames) {
    std::vector<std::int16_t> out(static_cast<std::size_t>(frames) * sound::mixerChannels, 12345);
    sound::mix(mixer, out.data(), frames);
    return out;
}

// The clip is given the vector's own pointer, so the vector must stay alive and unresized for as
// long as the mixer may play it.
PlayRequest request(int voice, const std::vector<float>& samples, float pan) {
    return {voice, MixClip{samples.data(), static_cast<int>(samples.size())}, pan};
}

TEST(Mixer, SilenceWithNothingPlaying) {
    Mixer mixer;
    for (const std::int16_t sample : mixFrames(mixer, 64)) {
        EXPECT_EQ(sample, 0);
    }
}

TEST(Mixer, PanGainsKeepThePower) {
    const struct {
        // In the middle each side gets the square root of one half, so the squares still add to 1.
        // Pans beyond -1 and 1 count as the nearest end.
        float pan, left, right;
    } cases[] = {
        {-1.0f, 1.0f, 0.0f}, {0.0f, 0.70710678f, 0.70710678f}, {1.0f, 0.0f, 1.0f},
        {-5.0f, 1.0f, 0.0f}, {5.0f, 0.0f, 1.0f},
    };
    for (const auto& c : cases) {
        float left = -1.0f;
        float right = -1.0f;
        sound::panGains(c.pan, left, right);
        EXPECT_NEAR(left, c.left, 1e-5f) << c.pan;
        EXPECT_NEAR(right, c.right, 1e-5f) << c.pan;
    }
    // Steps of 0.125 are exact in binary, so the loop reaches 1.0 itself and tests 17 pans.
    for (float pan = -1.0f; pan <= 1.0f; pan += 0.125f) {
        float left = 0.0f;
        float right = 0.0f;
        sound::panGains(pan, left, right);
        EXPECT_NEAR(left * left + right * right, 1.0f, 1e-5f) << pan;
        if (pan < 0.0f) {
            EXPECT_GT(left, right) << pan;
        }
    }
}

// A clip plays from its start, at its pan, to its end and then stops;
// two voices add.
TEST(Mixer, VoicesPlayTheirClipsAndAdd) {
    Mixer mixer;
    const std::vector<float> ramp = {0.1f, 0.2f, 0.3f};
    const std::vector<float> steady(6, 0.25f);
    ASSERT_TRUE(sound::requestPlay(mixer.queue, request(0, ramp, -1.0f)));
    ASSERT_TRUE(sound::requestPlay(mixer.queue, request(3, steady, 1.0f)));
    // Eight frames outlast both clips, of three and six samples, so one buffer shows each voice
    // sounding and then ended. Hard left and hard right pans keep the two apart in the output.
    const std::vector<std::int16_t> out = mixFrames(mixer, 8);
    for (int frame = 0; frame < 8; ++frame) {
        const float left = frame < 3 ? ramp[frame] : 0.0f;
        const float right = frame < 6 ? 0.25f : 0.0f;
        // A tolerance of 1 accepts either rounding or truncation: 0.1 gives 3276.7, and both 3276
        // and 3277 pass.
        EXPECT_NEAR(out[2 * frame], left * 32767.0f, 1.0f) << frame;
        EXPECT_NEAR(out[2 * frame + 1], right * 32767.0f, 1.0f) << frame;
    }
    // Ended voices stay silent in the next buffer.
    for (const std::int16_t sample : mixFrames(mixer, 4)) {
        EXPECT_EQ(sample, 0);
    }
}

// A clip goes on across buffers; a new request for its voice starts over.
TEST(Mixer, ARequestRestartsItsVoice) {
    Mixer mixer;
    std::vector<float> clip(10);
    for (int i = 0; i < 10; ++i) {
        // Each sample has its own level, so the output tells which one was played.
        clip[i] = 0.05f * (i + 1);
    }
    sound::requestPlay(mixer.queue, request(2, clip, 1.0f));
    std::vector<std::int16_t> out = mixFrames(mixer, 4);
    // The first buffer used samples 0 to 3, so this one must give clip[4], 0.25, or about 8192.
    out = mixFrames(mixer, 1);
    EXPECT_NEAR(out[1], clip[4] * 32767.0f, 1.0f) << "the fifth sample in the second buffer";
    sound::requestPlay(mixer.queue, request(2, clip, 1.0f));
    out = mixFrames(mixer, 1);
    EXPECT_NEAR(out[1], clip[0] * 32767.0f, 1.0f) << "from the start again";
}

TEST(Mixer, LoudSumsAreClipped) {
    const std::vector<float> loud(2, 0.9f);
    const std::vector<float> quiet(2, -0.9f);
    Mixer negative;
    for (int voice = 0; voice < 4; ++voice) {
        sound::requestPlay(negative.queue, request(voice, quiet, -1.0f));
    }
    const std::vector<std::int16_t> lows = mixFrames(negative, 1);
    // The sum is -3.6 and is held to -1 before scaling. The floor is therefore -32767, the mirror
    // of the top, and not the -32768 that 16 bits could hold.
    EXPECT_EQ(lows[0], -32767) << "four voices at -0.9 on the left";
    EXPECT_EQ(lows[1], 0);
    Mixer positive;
    for (int voice = 0; voice < 4; ++voice) {
        sound::requestPlay(positive.queue, request(voice, loud, 1.0f));
    }
    const std::vector<std::int16_t> highs = mixFrames(positive, 1);
    EXPECT_EQ(highs[1], 32767);
    EXPECT_EQ(highs[0], 0);
}

// Muted, a voice plays on unheard; unmuted, it is heard from where it got to.
TEST(Mixer, MutedVoicesPlayOnInSilence) {
    Mixer mixer;
    std::vector<float> clip(6);
    for (int i = 0; i < 6; ++i) {
        clip[i] = 0.1f * (i + 1);
    }
    sound::requestPlay(mixer.queue, request(0, clip, 1.0f));
    mixer.muted.store(true);
    for (const std::int16_t sample : mixFrames(mixer, 3)) {
        EXPECT_EQ(sample, 0);
    }
    mixer.muted.store(false);
    // Three muted frames used up samples 0 to 2, so the first one heard is clip[3], 0.4, or about
    // 13107.
    const std::vector<std::int16_t> out = mixFrames(mixer, 1);
    EXPECT_NEAR(out[1], clip[3] * 32767.0f, 1.0f);
}

TEST(Mixer, AFullQueueDropsAndABadVoiceIsIgnored) {
    Mixer mixer;
    const std::vector<float> clip(2, 0.5f);
    // All queueSize places must be usable; a ring that keeps one slot empty to tell full from
    // empty needs an extra slot to pass.
    for (int i = 0; i < sound::queueSize; ++i) {
        ASSERT_TRUE(sound::requestPlay(mixer.queue, request(1, clip, 0.0f))) << i;
    }
    EXPECT_FALSE(sound::requestPlay(mixer.queue, request(1, clip, 0.0f))) << "full";
    mixFrames(mixer, 1);
    EXPECT_TRUE(sound::requestPlay(mixer.queue, request(1, clip, 0.0f))) << "room again once mixed";
    // The first index past the end and the one before the start are both accepted into the queue.
    // It is mix that has to discard them without writing outside the voices.
    EXPECT_TRUE(sound::requestPlay(mixer.queue, request(sound::mixerVoices, clip, 0.0f)));
    EXPECT_TRUE(sound::requestPlay(mixer.queue, request(-1, clip, 0.0f)));
    mixFrames(mixer, 4);
    // Voice 1 had the valid requests. A length of 0 in every other voice shows that no bad index
    // was turned into a valid one.
    for (const sound::Voice& voice : mixer.voices) {
        if (&voice != &mixer.voices[1]) {
            EXPECT_EQ(voice.clip.length, 0);
        }
    }
}

}  // namespace
