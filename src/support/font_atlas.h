// The line's font for sizes other than the bitmap's: a Times-metric font,
// on Linux found through fontconfig and rasterised by FreeType
// (desktop/font_atlas.cpp), on Windows through GDI (windows/font_atlas.cpp).
// Plain code, no GL. Internal to the support layer.
#pragma once

#include <vector>

namespace support {

constexpr int firstAtlasChar = 32;
constexpr int lastAtlasChar = 126;
constexpr int atlasCharCount = lastAtlasChar - firstAtlasChar + 1;

// A character's pixels in the atlas, and where they stand from the pen on
// the baseline: `left` to the right, `top` up.
struct AtlasGlyph {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    int advance = 0;
};

// The printable ASCII characters side by side in one image of coverage,
// 0 to 255, rows top to bottom.
struct FontAtlas {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> coverage;
    AtlasGlyph glyphs[atlasCharCount];
};

// One character as a rasteriser gives it: its place from the pen and its
// coverage, `glyph.width` by `glyph.height`, rows top to bottom.
struct RenderedGlyph {
    AtlasGlyph glyph;
    std::vector<unsigned char> pixels;
};

// The characters in rows of a square-ish image, a pixel apart; `rendered`
// holds them in order from firstAtlasChar.
void packAtlas(const std::vector<RenderedGlyph>& rendered, FontAtlas& atlas);

// The characters at the size whose digits stand `digitHeight` pixels tall.
// False where no such font is installed: said once on stderr.
bool rasteriseLineFont(int digitHeight, FontAtlas& atlas);

}  // namespace support
