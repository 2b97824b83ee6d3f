// The line's font on Windows: a Times-metric font through GDI, each glyph's
// coverage as GetGlyphOutline gives it (65 levels), packed as on Linux.
#include "support/text/text.h"

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace support {

namespace {

// Windows' own Times first; the others where a system has them instead.
constexpr const char* timesMetricFamilies[] = {"Times New Roman", "Liberation Serif", "Nimbus Roman", "Tinos"};
// The em at which the digits' height is measured.
constexpr int measureEm = 2048;
constexpr int grayLevels = 64;

struct LineFont {
    bool tried = false;
    HDC dc = nullptr;
    const char* family = nullptr;
    double digitHeightPerEm = 0.0;
};

LineFont lineFont;

const MAT2 identity{{0, 1}, {0, 0}, {0, 0}, {0, 1}};

HFONT createFont(const char* family, int emPixels) {
    return CreateFontA(-emPixels, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_TT_ONLY_PRECIS,
                       CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, DEFAULT_PITCH | FF_ROMAN, family);
}

// A font without one of the atlas's characters would draw it as its
// missing-glyph box: only a font with them all will do.
bool hasEveryCharacter() {
    char characters[atlasCharCount];
    WORD glyphs[atlasCharCount];
    for (int i = 0; i < atlasCharCount; ++i) {
        characters[i] = static_cast<char>(firstAtlasChar + i);
    }
    if (GetGlyphIndicesA(lineFont.dc, characters, atlasCharCount, glyphs, GGI_MARK_NONEXISTING_GLYPHS) == GDI_ERROR) {
        return false;
    }
    for (const WORD glyph : glyphs) {
        if (glyph == 0xffff) {
            return false;
        }
    }
    return true;
}

// GDI answers every request with some font: only the family asked for will
// do, measured by its '0' as the bitmap's is.
double digitHeightPerEm(const char* family) {
    const HFONT font = createFont(family, measureEm);
    if (!font) {
        return 0.0;
    }
    const HGDIOBJ previous = SelectObject(lineFont.dc, font);
    char face[LF_FACESIZE] = {};
    GetTextFaceA(lineFont.dc, sizeof face, face);
    GLYPHMETRICS metrics{};
    double perEm = 0.0;
    if (_stricmp(face, family) == 0 && hasEveryCharacter() &&
        GetGlyphOutlineA(lineFont.dc, '0', GGO_METRICS, &metrics, 0, nullptr, &identity) != GDI_ERROR) {
        perEm = static_cast<double>(metrics.gmBlackBoxY) / measureEm;
    }
    SelectObject(lineFont.dc, previous);
    DeleteObject(font);
    return perEm;
}

bool openLineFont() {
    if (lineFont.tried) {
        return lineFont.family != nullptr;
    }
    lineFont.tried = true;
    lineFont.dc = CreateCompatibleDC(nullptr);
    for (const char* family : timesMetricFamilies) {
        const double perEm = lineFont.dc ? digitHeightPerEm(family) : 0.0;
        if (perEm > 0.0) {
            lineFont.family = family;
            lineFont.digitHeightPerEm = perEm;
            return true;
        }
    }
    sayLine("saucers: no Times-metric font (Times New Roman or Liberation Serif) with every character found; the "
            "text stays at its usual size");
    return false;
}

RenderedGlyph render(int c) {
    RenderedGlyph r;
    GLYPHMETRICS metrics{};
    const DWORD size = GetGlyphOutlineA(lineFont.dc, static_cast<UINT>(c), GGO_GRAY8_BITMAP, &metrics, 0, nullptr,
                                        &identity);
    if (size == GDI_ERROR) {
        return r;
    }
    r.glyph.advance = metrics.gmCellIncX;
    if (size == 0) {
        return r;
    }
    std::vector<unsigned char> levels(size);
    GetGlyphOutlineA(lineFont.dc, static_cast<UINT>(c), GGO_GRAY8_BITMAP, &metrics, size, levels.data(), &identity);
    r.glyph.width = static_cast<int>(metrics.gmBlackBoxX);
    r.glyph.height = static_cast<int>(metrics.gmBlackBoxY);
    r.glyph.left = metrics.gmptGlyphOrigin.x;
    r.glyph.top = metrics.gmptGlyphOrigin.y;
    const int pitch = (r.glyph.width + 3) & ~3;
    r.pixels.resize(static_cast<std::size_t>(r.glyph.width) * r.glyph.height);
    for (int row = 0; row < r.glyph.height; ++row) {
        for (int x = 0; x < r.glyph.width; ++x) {
            const int level = std::min<int>(levels[static_cast<std::size_t>(row) * pitch + x], grayLevels);
            r.pixels[static_cast<std::size_t>(row) * r.glyph.width + x] =
                static_cast<unsigned char>((level * 255 + grayLevels / 2) / grayLevels);
        }
    }
    return r;
}

}  // namespace

bool rasteriseLineFont(int digitHeight, FontAtlas& atlas) {
    if (!openLineFont()) {
        return false;
    }
    const int emPixels = static_cast<int>(std::lround(std::max(digitHeight, 1) / lineFont.digitHeightPerEm));
    const HFONT font = createFont(lineFont.family, std::max(emPixels, 1));
    if (!font) {
        return false;
    }
    const HGDIOBJ previous = SelectObject(lineFont.dc, font);
    std::vector<RenderedGlyph> rendered;
    rendered.reserve(atlasCharCount);
    for (int c = firstAtlasChar; c <= lastAtlasChar; ++c) {
        rendered.push_back(render(c));
    }
    SelectObject(lineFont.dc, previous);
    DeleteObject(font);
    packAtlas(rendered, atlas);
    return true;
}

}  // namespace support
