// The line of text and the notes drawn with GL, on the platforms whose text
// is GL's (Linux and Windows; the page's is HTML): textPrintf itself
// (support.h), GLUT's 24-point Times bitmaps in the usual window and a
// Times-metric font at any other size, and the notes over the field.
#pragma once

#include <vector>

#include "support/controls/controls.h"

namespace support {

// The line's font for sizes other than the bitmap's: a Times-metric font
// rasterised once per size into an atlas. No GL.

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

// The characters at the size whose digits stand `digitHeight` pixels tall,
// from the platform's own fonts (freetype_font.cpp on Linux, gdi_font.cpp on
// Windows). False where no such font is installed: said once on stderr.
bool rasteriseLineFont(int digitHeight, FontAtlas& atlas);

// The line from that font, as textured quads.

// Draws `text` in the current colour with its baseline starting at window
// pixel (x, y), at window depth z, in the font's size whose digits stand
// `digitHeight` pixels tall. Each size is rasterised once and kept as a
// texture, so a frame draws only quads. Leaves the GL state as it found it.
// False, drawing nothing, where no font is installed.
bool drawFontLine(const char* text, int x, int y, float z, int digitHeight);

// The notes over the field (Paused, the sound's state, a speed below full,
// the settings file's problems), in window pixels, in GLUT's 24-point Times;
// GL's state left as it was.

void drawFieldNotes(const FieldNotes& notes);

}  // namespace support
