// GLUT's 24-point Times, the line's font in the usual window, as bitmaps.
// Internal to the windows room.
#pragma once

namespace support {

constexpr int firstBitmapChar = 32;
constexpr int lastBitmapChar = 126;

// Each glyph: its advance in pixels, then `height` rows of whole bytes,
// bottom row first, as glBitmap takes them with an unpack alignment of 1.
struct BitmapFont {
    int height;  // glutBitmapHeight's too: the line's height
    float xorig;
    float yorig;
    const unsigned char* const* glyphs;  // firstBitmapChar to lastBitmapChar
};

extern const BitmapFont timesRoman24;

}  // namespace support
