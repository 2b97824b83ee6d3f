#include <algorithm>
#include <cmath>

#include "support/text/text.h"

namespace support {

namespace {

// Space between glyphs in the atlas, so that no neighbour's pixel shows.
constexpr int glyphGap = 1;

}  // namespace

// Rows of glyphs in a square-ish image, each row as tall as its tallest.
void packAtlas(const std::vector<RenderedGlyph>& rendered, FontAtlas& atlas) {
    long area = 0;
    int widest = 1;
    for (const RenderedGlyph& r : rendered) {
        area += static_cast<long>(r.glyph.width + glyphGap) * (r.glyph.height + glyphGap);
        widest = std::max(widest, r.glyph.width + glyphGap);
    }
    atlas.width = std::max(widest, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(area)) * 1.25)));
    int x = 0;
    int y = 0;
    int rowHeight = 0;
    for (std::size_t i = 0; i < rendered.size(); ++i) {
        AtlasGlyph& glyph = atlas.glyphs[i];
        glyph = rendered[i].glyph;
        if (x + glyph.width + glyphGap > atlas.width) {
            x = 0;
            y += rowHeight;
            rowHeight = 0;
        }
        glyph.x = x;
        glyph.y = y;
        x += glyph.width + glyphGap;
        rowHeight = std::max(rowHeight, glyph.height + glyphGap);
    }
    atlas.height = std::max(1, y + rowHeight);
    atlas.coverage.assign(static_cast<std::size_t>(atlas.width) * atlas.height, 0);
    for (std::size_t i = 0; i < rendered.size(); ++i) {
        const AtlasGlyph& glyph = atlas.glyphs[i];
        for (int row = 0; row < glyph.height; ++row) {
            std::copy_n(rendered[i].pixels.begin() + static_cast<long>(row) * glyph.width, glyph.width,
                        atlas.coverage.begin() + static_cast<long>(glyph.y + row) * atlas.width + glyph.x);
        }
    }
}

}  // namespace support
