// The line's font on Linux: a Times-metric font found through fontconfig and
// rasterised by FreeType.
#include "support/text/text.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <strings.h>

namespace support {

namespace {

// Fonts with the metrics of the bitmap's Times, most wanted first.
const char* const timesMetricFamilies[] = {
    "Nimbus Roman", "Liberation Serif", "Nimbus Roman No9 L", "TeX Gyre Termes", "Tinos", "Times New Roman",
};
struct LineFont {
    bool tried = false;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    double digitHeightPerEm = 0.0;
};

LineFont lineFont;

bool isFamily(FcPattern* font, const char* wanted) {
    FcChar8* family = nullptr;
    for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &family) == FcResultMatch; ++i) {
        if (strcasecmp(reinterpret_cast<const char*>(family), wanted) == 0) {
            return true;
        }
    }
    return false;
}

// fontconfig answers every request with some font: only one of these
// families will do.
FT_Face openFamily(FT_Library library, const char* family) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* font = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    FT_Face face = nullptr;
    FcChar8* file = nullptr;
    int index = 0;
    if (font && isFamily(font, family) && FcPatternGetString(font, FC_FILE, 0, &file) == FcResultMatch) {
        FcPatternGetInteger(font, FC_INDEX, 0, &index);
        if (FT_New_Face(library, reinterpret_cast<const char*>(file), index, &face) != 0) {
            face = nullptr;
        }
    }
    if (font) {
        FcPatternDestroy(font);
    }
    return face;
}

// The digits' height as a part of the em, from the outline of '0', as the
// bitmap's '0' is measured.
double digitHeightPerEm(FT_Face face) {
    if (!FT_IS_SCALABLE(face) || face->units_per_EM == 0 || FT_Load_Char(face, '0', FT_LOAD_NO_SCALE) != 0) {
        return 0.0;
    }
    return static_cast<double>(face->glyph->metrics.height) / face->units_per_EM;
}

// A font without one of the atlas's characters would draw it as its
// missing-glyph box: only a font with them all will do.
bool hasEveryCharacter(FT_Face face) {
    for (int c = firstAtlasChar; c <= lastAtlasChar; ++c) {
        if (FT_Get_Char_Index(face, static_cast<FT_ULong>(c)) == 0) {
            return false;
        }
    }
    return true;
}

FT_Face findLineFont(double& perEm) {
    for (const char* family : timesMetricFamilies) {
        FT_Face face = openFamily(lineFont.library, family);
        perEm = face && hasEveryCharacter(face) ? digitHeightPerEm(face) : 0.0;
        if (perEm > 0.0) {
            return face;
        }
        if (face) {
            FT_Done_Face(face);
        }
    }
    return nullptr;
}

// fontconfig is needed only to find the file, and let go of once it is.
bool openLineFont() {
    if (lineFont.tried) {
        return lineFont.face != nullptr;
    }
    lineFont.tried = true;
    if (FT_Init_FreeType(&lineFont.library) == 0 && FcInit()) {
        lineFont.face = findLineFont(lineFont.digitHeightPerEm);
        FcFini();
    }
    if (lineFont.face) {
        return true;
    }
    sayLine("saucers: no Times-metric font (Nimbus Roman or Liberation Serif) with every character found; the "
            "text stays at its usual size");
    return false;
}

RenderedGlyph render(FT_Face face, int c) {
    RenderedGlyph r;
    if (FT_Load_Char(face, static_cast<FT_ULong>(c), FT_LOAD_RENDER) != 0) {
        return r;
    }
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    r.glyph.advance = static_cast<int>((slot->advance.x + 32) >> 6);
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) {
        return r;
    }
    r.glyph.width = static_cast<int>(bitmap.width);
    r.glyph.height = static_cast<int>(bitmap.rows);
    r.glyph.left = slot->bitmap_left;
    r.glyph.top = slot->bitmap_top;
    r.pixels.resize(static_cast<std::size_t>(r.glyph.width) * r.glyph.height);
    for (int row = 0; row < r.glyph.height; ++row) {
        const unsigned char* source = bitmap.buffer + static_cast<long>(row) * bitmap.pitch;
        std::copy_n(source, r.glyph.width, r.pixels.begin() + static_cast<long>(row) * r.glyph.width);
    }
    return r;
}

}  // namespace

bool rasteriseLineFont(int digitHeight, FontAtlas& atlas) {
    if (!openLineFont()) {
        return false;
    }
    const double emPixels = std::max(digitHeight, 1) / lineFont.digitHeightPerEm;
    if (FT_Set_Char_Size(lineFont.face, 0, static_cast<FT_F26Dot6>(std::lround(emPixels * 64.0)), 72, 72) != 0) {
        return false;
    }
    std::vector<RenderedGlyph> rendered;
    rendered.reserve(atlasCharCount);
    for (int c = firstAtlasChar; c <= lastAtlasChar; ++c) {
        rendered.push_back(render(lineFont.face, c));
    }
    packAtlas(rendered, atlas);
    return true;
}

}  // namespace support
