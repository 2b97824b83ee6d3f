// The line's font for sizes other than the bitmap's: a Times-metric font
// found through fontconfig, rasterised by FreeType. Plain code, no GL.
// Internal to the desktop support layer.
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

// The characters at the size whose digits stand `digitHeight` pixels tall.
// False where no such font is installed: said once on stderr.
bool rasteriseLineFont(int digitHeight, FontAtlas& atlas);

}  // namespace support
