// A line of text drawn from a real font as textured quads, for windows
// whose text is not the bitmap's size. Internal to the support layer.
#pragma once

namespace support {

// Draws `text` in the current colour with its baseline starting at window
// pixel (x, y), at window depth z, in the font's size whose digits stand
// `digitHeight` pixels tall. Each size is rasterised once and kept as a
// texture, so a frame draws only quads. Leaves the GL state as it found it.
// False, drawing nothing, where no font is installed.
bool drawFontLine(const char* text, int x, int y, float z, int digitHeight);

}  // namespace support
