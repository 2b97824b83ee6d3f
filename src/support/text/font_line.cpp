#include <GL/gl.h>

#include "support/text/text.h"

namespace support {

namespace {

// Sizes kept at once: a window dragged through many sizes keeps only the
// last few.
constexpr int keptSizes = 4;
// Characters drawn by one call; a longer line takes several.
constexpr int quadsAtOnce = 32;

struct SizedFont {
    int digitHeight = 0;
    GLuint texture = 0;
    int width = 0;
    int height = 0;
    AtlasGlyph glyphs[atlasCharCount];
    unsigned lastUse = 0;
};

struct FontCache {
    SizedFont sizes[keptSizes];
    unsigned uses = 0;
    bool noFont = false;
    int tooLarge = 0;  // the smallest size found too large for a texture
};

FontCache cache;

void upload(SizedFont& sized, const FontAtlas& atlas) {
    if (!sized.texture) {
        glGenTextures(1, &sized.texture);
    }
    glBindTexture(GL_TEXTURE_2D, sized.texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA, atlas.width, atlas.height, 0, GL_ALPHA, GL_UNSIGNED_BYTE,
                 atlas.coverage.data());
    glPopClientAttrib();
    sized.width = atlas.width;
    sized.height = atlas.height;
    for (int i = 0; i < atlasCharCount; ++i) {
        sized.glyphs[i] = atlas.glyphs[i];
    }
}

// The kept size, or the least recently used one made over into it.
const SizedFont* fontOfSize(int digitHeight) {
    SizedFont* oldest = &cache.sizes[0];
    for (SizedFont& sized : cache.sizes) {
        if (sized.digitHeight == digitHeight && sized.texture) {
            sized.lastUse = ++cache.uses;
            return &sized;
        }
        if (sized.lastUse < oldest->lastUse) {
            oldest = &sized;
        }
    }
    if (cache.tooLarge && digitHeight >= cache.tooLarge) {
        return nullptr;
    }
    FontAtlas atlas;
    if (!rasteriseLineFont(digitHeight, atlas)) {
        cache.noFont = true;
        return nullptr;
    }
    // Larger than the GL takes, the texture would be incomplete, and the
    // quads solid: the bitmap stands in.
    GLint maxSide = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSide);
    if (atlas.width > maxSide || atlas.height > maxSide) {
        cache.tooLarge = digitHeight;
        return nullptr;
    }
    upload(*oldest, atlas);
    oldest->digitHeight = digitHeight;
    oldest->lastUse = ++cache.uses;
    return oldest;
}

struct QuadBatch {
    GLfloat vertices[quadsAtOnce * 4 * 3];
    GLfloat texels[quadsAtOnce * 4 * 2];
    int quads = 0;
};

void addQuad(QuadBatch& batch, const SizedFont& font, const AtlasGlyph& glyph, int penX, int penY, float z) {
    const float x0 = static_cast<float>(penX + glyph.left);
    const float y1 = static_cast<float>(penY + glyph.top);
    const float x1 = x0 + static_cast<float>(glyph.width);
    const float y0 = y1 - static_cast<float>(glyph.height);
    const float s0 = static_cast<float>(glyph.x) / static_cast<float>(font.width);
    const float s1 = static_cast<float>(glyph.x + glyph.width) / static_cast<float>(font.width);
    const float t0 = static_cast<float>(glyph.y) / static_cast<float>(font.height);
    const float t1 = static_cast<float>(glyph.y + glyph.height) / static_cast<float>(font.height);
    // Counter-clockwise on screen; the atlas's rows run top to bottom.
    const GLfloat corners[4][4] = {{x0, y0, s0, t1}, {x1, y0, s1, t1}, {x1, y1, s1, t0}, {x0, y1, s0, t0}};
    for (int c = 0; c < 4; ++c) {
        GLfloat* vertex = batch.vertices + (batch.quads * 4 + c) * 3;
        GLfloat* texel = batch.texels + (batch.quads * 4 + c) * 2;
        vertex[0] = corners[c][0];
        vertex[1] = corners[c][1];
        vertex[2] = z;
        texel[0] = corners[c][2];
        texel[1] = corners[c][3];
    }
    ++batch.quads;
}

void drawBatch(QuadBatch& batch) {
    if (batch.quads > 0) {
        glDrawArrays(GL_QUADS, 0, batch.quads * 4);
    }
    batch.quads = 0;
}

void drawGlyphs(const SizedFont& font, const char* text, int x, int y, float z) {
    static QuadBatch batch;
    glVertexPointer(3, GL_FLOAT, 0, batch.vertices);
    glTexCoordPointer(2, GL_FLOAT, 0, batch.texels);
    int penX = x;
    for (const char* c = text; *c != '\0'; ++c) {
        const int code = static_cast<unsigned char>(*c);
        if (code < firstAtlasChar || code > lastAtlasChar) {
            continue;
        }
        const AtlasGlyph& glyph = font.glyphs[code - firstAtlasChar];
        if (glyph.width > 0 && glyph.height > 0) {
            addQuad(batch, font, glyph, penX, y, z);
            if (batch.quads == quadsAtOnce) {
                drawBatch(batch);
            }
        }
        penX += glyph.advance;
    }
    drawBatch(batch);
}

// Window pixels one to one, and a depth that is the window depth itself,
// as the bitmap's raster position carries it.
void pushWindowProjection() {
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(viewport[0], viewport[0] + viewport[2], viewport[1], viewport[1] + viewport[3], 0.0, -1.0);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
}

void popWindowProjection() {
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
}

}  // namespace

bool drawFontLine(const char* text, int x, int y, float z, int digitHeight) {
    if (cache.noFont) {
        return false;
    }
    glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_TEXTURE_BIT | GL_TRANSFORM_BIT);
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    const SizedFont* font = fontOfSize(digitHeight);
    if (font) {
        glDisable(GL_LIGHTING);
        glDisable(GL_CULL_FACE);
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, font->texture);
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
        // Blank texels leave colour and depth alone, as a bitmap's clear bits do.
        glEnable(GL_ALPHA_TEST);
        glAlphaFunc(GL_GREATER, 0.0f);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glDisableClientState(GL_NORMAL_ARRAY);
        glDisableClientState(GL_COLOR_ARRAY);
        pushWindowProjection();
        drawGlyphs(*font, text, x, y, z);
        popWindowProjection();
    }
    glPopClientAttrib();
    glPopAttrib();
    return font != nullptr;
}

}  // namespace support
