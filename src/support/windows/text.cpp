// The line of text on Windows, as on Linux: in the usual window freeglut's
// 24-point Times bitmaps, pixel for pixel; at other sizes a Times-metric
// font through GDI, as textured quads. Drawing it also paces the loop.
#include <GL/glut.h>

#include <algorithm>
#include <cmath>

#include "support/font_text.h"
#include "support/desktop/pacer.h"
#include "support/scene.h"
#include "support/support.h"
#include "support/windows/bitmap_font.h"

namespace support {

namespace {

// Digits and capitals of the bitmap font stand 17 pixels tall.
constexpr int bitmapDigitHeight = 17;

double scaleFromUsual() {
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    return scaleFromUsualWindow(viewport[2], viewport[3]);
}

const unsigned char* glyphOf(const BitmapFont& font, unsigned char c) {
    return c >= firstBitmapChar && c <= lastBitmapChar ? font.glyphs[c - firstBitmapChar] : nullptr;
}

// The characters from the raster position on, as glutBitmapCharacter draws them.
void drawBitmapCharacters(const BitmapFont& font, const char* text) {
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_UNPACK_SWAP_BYTES, GL_FALSE);
    glPixelStorei(GL_UNPACK_LSB_FIRST, GL_FALSE);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (const char* c = text; *c != '\0'; ++c) {
        if (const unsigned char* glyph = glyphOf(font, static_cast<unsigned char>(*c))) {
            glBitmap(glyph[0], font.height, font.xorig, font.yorig, static_cast<GLfloat>(glyph[0]), 0.0f, glyph + 1);
        }
    }
    glPopClientAttrib();
}

// The line hangs its height below the raster position.
void drawBitmapLine(const BitmapFont& font, const char* text) {
    glBitmap(0, 0, 0.0f, 0.0f, 0.0f, -static_cast<GLfloat>(font.height), nullptr);
    drawBitmapCharacters(font, text);
}

// Where the raster position stands, the line hangs as far below it as the
// bitmap's does, scaled. A position off the window draws nothing, as a
// bitmap there would not.
bool drawScaledLine(const char* text, double scale, int digitHeight) {
    GLint valid = GL_FALSE;
    glGetIntegerv(GL_CURRENT_RASTER_POSITION_VALID, &valid);
    if (!valid) {
        return true;
    }
    GLfloat raster[4];
    glGetFloatv(GL_CURRENT_RASTER_POSITION, raster);
    const int hang = static_cast<int>(std::lround(timesRoman24.height * scale));
    return drawFontLine(text, static_cast<int>(std::floor(raster[0])), static_cast<int>(std::floor(raster[1])) - hang,
                        raster[2], digitHeight);
}

}  // namespace

void textPrintf(float x, float y, void*, const char* text, const float* color) {
    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT);
    glDisable(GL_LIGHTING);
    glColor3fv(color);
    glRasterPos3f(x, y, 0.0f);
    const double scale = scaleFromUsual();
    const int digitHeight = std::max(1, static_cast<int>(std::lround(bitmapDigitHeight * scale)));
    if (digitHeight == bitmapDigitHeight || !drawScaledLine(text, scale, digitHeight)) {
        drawBitmapLine(timesRoman24, text);
    }
    glPopAttrib();
    waitForNextFrame();
}

}  // namespace support

using support::timesRoman24;

extern "C" {

void glutBitmapString(void*, const unsigned char* text) {
    support::drawBitmapCharacters(timesRoman24, reinterpret_cast<const char*>(text));
}

int glutBitmapLength(void*, const unsigned char* text) {
    int length = 0;
    for (const unsigned char* c = text; *c != '\0'; ++c) {
        if (const unsigned char* glyph = support::glyphOf(timesRoman24, *c)) {
            length += glyph[0];
        }
    }
    return length;
}

int glutBitmapHeight(void*) { return timesRoman24.height; }

}  // extern "C"
