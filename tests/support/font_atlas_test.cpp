// The line's font rasterised with FreeType: the Times-metric font is found,
// its digits stand as tall as asked, and the atlas keeps its glyphs apart.
#include <algorithm>

#include <gtest/gtest.h>

#include "support/text/text.h"

namespace {

using support::AtlasGlyph;
using support::FontAtlas;

const AtlasGlyph& glyphOf(const FontAtlas& atlas, char c) { return atlas.glyphs[c - support::firstAtlasChar]; }

// The digits stand as tall as asked, as the bitmap's '0' is measured, and
// sit on the baseline; a font's capitals and flat digits stand a little
// shorter than its round '0', the bitmap's alike.
TEST(FontAtlas, DigitsAndCapitalsStandAsTallAsAsked) {
    for (const int digitHeight : {9, 17, 26, 34, 51, 68, 136}) {
        FontAtlas atlas;
        ASSERT_TRUE(support::rasteriseLineFont(digitHeight, atlas)) << "no Times-metric font installed";
        EXPECT_NEAR(glyphOf(atlas, '0').height, digitHeight, std::max(1, digitHeight / 50)) << digitHeight;
        for (const char c : {'1', '4', 'E', 'H'}) {
            const AtlasGlyph& glyph = glyphOf(atlas, c);
            EXPECT_NEAR(glyph.height, digitHeight, std::max(1, digitHeight / 20)) << c << " at " << digitHeight;
            EXPECT_NEAR(glyph.top - glyph.height, 0, 1) << c << " at " << digitHeight;
        }
        // Times: the digits are half an em wide, about three quarters of
        // their height.
        EXPECT_NEAR(glyphOf(atlas, '0').advance, digitHeight * 0.72, std::max(1.5, digitHeight * 0.03)) << digitHeight;
        EXPECT_EQ(glyphOf(atlas, ' ').width * glyphOf(atlas, ' ').height, 0);
        EXPECT_GT(glyphOf(atlas, ' ').advance, 0);
    }
}

bool overlap(const AtlasGlyph& a, const AtlasGlyph& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST(FontAtlas, EveryGlyphLiesInTheAtlasApartFromTheOthers) {
    FontAtlas atlas;
    ASSERT_TRUE(support::rasteriseLineFont(40, atlas));
    ASSERT_EQ(atlas.coverage.size(), static_cast<std::size_t>(atlas.width) * atlas.height);
    long inked = 0;
    for (int i = 0; i < support::atlasCharCount; ++i) {
        const AtlasGlyph& a = atlas.glyphs[i];
        EXPECT_GE(a.x, 0);
        EXPECT_GE(a.y, 0);
        EXPECT_LE(a.x + a.width, atlas.width);
        EXPECT_LE(a.y + a.height, atlas.height);
        for (int j = i + 1; j < support::atlasCharCount; ++j) {
            EXPECT_FALSE(overlap(a, atlas.glyphs[j])) << static_cast<char>(i + 32) << " and " << static_cast<char>(j + 32);
        }
        // Its own rectangle holds its ink: a glyph copied in the wrong place
        // leaves it blank.
        long ink = 0;
        for (int y = a.y; y < a.y + a.height; ++y) {
            for (int x = a.x; x < a.x + a.width; ++x) {
                ink += atlas.coverage[static_cast<std::size_t>(y) * atlas.width + x];
            }
        }
        EXPECT_EQ(ink > 0, a.width > 0) << static_cast<char>(i + 32);
        inked += ink;
    }
    long total = 0;
    for (unsigned char c : atlas.coverage) {
        total += c;
    }
    EXPECT_EQ(inked, total) << "ink outside the glyphs' rectangles";
}

}  // namespace
