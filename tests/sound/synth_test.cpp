/*
 * Checks the synthesised clips as plain arrays of samples, without playing them. A table gives
 * each clip its permitted length and loudest peak, and the first two tests walk that table, so a
 * clip is covered by them only once it has a row. The later tests compare the volley levels with
 * one another and check which level a given number of voices selects.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "sound/sound.h"

namespace {

using sound::Clip;

struct ClipCase {
    const char* what;
    Clip clip;
    float minSeconds, maxSeconds;
    float maxPeak;  // moderate: far below full scale, so never clipped
};

const ClipCase clipCases[] = {
    {"shot", Clip::shot, 0.1f, 0.2f, 0.45f},
    {"volley of 1-10", Clip::volley1, 0.2f, 0.4f, 0.6f},
    {"volley of 11-20", Clip::volley2, 0.2f, 0.4f, 0.6f},
    {"volley of 21-30", Clip::volley3, 0.2f, 0.4f, 0.6f},
    {"volley of 31-40", Clip::volley4, 0.2f, 0.4f, 0.6f},
    {"volley of 41-50", Clip::volley5, 0.2f, 0.4f, 0.6f},
    {"burst", Clip::burst, 0.3f, 0.5f, 0.55f},
    {"rising phrase", Clip::rising, 0.6f, 1.0f, 0.45f},
    {"falling phrase", Clip::falling, 0.8f, 1.2f, 0.45f},
};

float rms(const std::vector<float>& s) {
    // The squares are summed in double, so small ones are not lost against a large running total.
    // An empty clip would give 0/0, which is NaN.
    double sum = 0.0;
    for (float v : s) {
        sum += double(v) * v;
    }
    return static_cast<float>(std::sqrt(sum / double(s.size())));
}

TEST(Synthesis, EveryClipIsShortModerateFiniteAndStartsAndEndsInSilence) {
    ASSERT_EQ(std::size(clipCases), static_cast<std::size_t>(sound::clipCount)) << "a clip without a row";
    // The fraction is dropped: a rate of 44100 would give 44 samples.
    const std::size_t edge = sound::sampleRate / 1000;  // 1 ms
    for (const ClipCase& c : clipCases) {
        SCOPED_TRACE(c.what);
        const std::vector<float> s = sound::synthesize(c.clip);
        const float seconds = static_cast<float>(s.size()) / sound::sampleRate;
        EXPECT_GE(seconds, c.minSeconds);
        EXPECT_LE(seconds, c.maxSeconds);
        // Fatal, because front(), back() and the edge loop below index the samples without checks.
        ASSERT_GT(s.size(), 100 * edge);

        float peak = 0.0f;
        std::size_t bad = 0;
        for (float v : s) {
            // Bad samples are counted, not asserted one by one, so a broken clip gives a single
            // failure. fmax passes over a NaN, which keeps the peak a usable number.
            bad += !std::isfinite(v);
            peak = std::fmax(peak, std::fabs(v));
        }
        EXPECT_EQ(bad, 0u) << "NaN or infinite samples";
        EXPECT_LE(peak, c.maxPeak);
        EXPECT_GE(peak, 0.15f) << "too quiet to hear over the others";

        // No click at either end: from exactly zero, the level stays under
        // a ramp that reaches the peak only after a millisecond.
        EXPECT_EQ(s.front(), 0.0f);
        EXPECT_EQ(s.back(), 0.0f);
        for (std::size_t i = 0; i < edge; ++i) {
            // With a peak of 0.4 and an edge of 44 samples, the first sample may reach about 0.009
            // and the 44th the full 0.4. The same ramp is applied inwards from the end.
            const float ramp = peak * static_cast<float>(i + 1) / edge;
            ASSERT_LE(std::fabs(s[i]), ramp) << "sample " << i;
            ASSERT_LE(std::fabs(s[s.size() - 1 - i]), ramp) << "sample " << i << " from the end";
        }
    }
}

TEST(Synthesis, IsTheSameOnEveryStart) {
    for (const ClipCase& c : clipCases) {
        SCOPED_TRACE(c.what);
        // The samples must match exactly, so a noise source whose state carried over from one call
        // to the next would fail here.
        EXPECT_EQ(sound::synthesize(c.clip), sound::synthesize(c.clip));
    }
}

// Fuller: longer, and more energy in it.
TEST(Synthesis, TheVolleyGrowsFullerWithEachLevel) {
    float lastEnergy = 0.0f;
    std::size_t lastLength = 0;
    for (Clip level : {Clip::volley1, Clip::volley2, Clip::volley3, Clip::volley4, Clip::volley5}) {
        SCOPED_TRACE(static_cast<int>(level));
        const std::vector<float> s = sound::synthesize(level);
        const float energy = rms(s);
        // The root mean square is an average, so a longer clip does not pass by length alone: each
        // level must be over 10% stronger than the one before.
        EXPECT_GT(energy, lastEnergy * 1.1f);
        EXPECT_GT(s.size(), lastLength);
        lastEnergy = energy;
        lastLength = s.size();
    }
}

TEST(Synthesis, VolleyLevelsCoverOneToFiftyInTens) {
    // The pairs 10/11 and 30/31 straddle a change of level, while 0 and 99 show that counts
    // outside 1 to 50 take the nearest level.
    const struct {
        int voices;
        Clip clip;
    } cases[] = {{1, Clip::volley1},  {10, Clip::volley1}, {11, Clip::volley2}, {20, Clip::volley2},
                 {30, Clip::volley3}, {31, Clip::volley4}, {41, Clip::volley5}, {50, Clip::volley5},
                 {0, Clip::volley1},  {99, Clip::volley5}};
    for (const auto& c : cases) {
        EXPECT_EQ(sound::volleyClip(c.voices), c.clip) << c.voices << " voices";
    }
}

}  // namespace
