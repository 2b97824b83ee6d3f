// GLUT's bitmap text on Windows: freeglut's 24-point Times, pixel for pixel,
// from the glyphs compiled into the program (times_roman_24.cpp). Every
// font handle is that one: it is the only font the game and the notes use.
#include <GL/glut.h>

#include "support/windows/bitmap_font.h"

namespace {

using support::BitmapFont;
using support::timesRoman24;

const unsigned char* glyphOf(const BitmapFont& font, int c) {
    return c >= support::firstBitmapChar && c <= support::lastBitmapChar ? font.glyphs[c - support::firstBitmapChar]
                                                                         : nullptr;
}

// As freeglut draws a character: the rows as whole bytes, whatever the
// caller's unpacking, and the raster position moved on by its advance.
void drawCharacters(const BitmapFont& font, const unsigned char* text) {
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_UNPACK_SWAP_BYTES, GL_FALSE);
    glPixelStorei(GL_UNPACK_LSB_FIRST, GL_FALSE);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (const unsigned char* c = text; *c != '\0'; ++c) {
        if (const unsigned char* glyph = glyphOf(font, *c)) {
            glBitmap(glyph[0], font.height, font.xorig, font.yorig, static_cast<GLfloat>(glyph[0]), 0.0f, glyph + 1);
        }
    }
    glPopClientAttrib();
}

}  // namespace

extern "C" {

void glutBitmapCharacter(void*, int character) {
    const unsigned char text[] = {static_cast<unsigned char>(character), '\0'};
    if (character != '\0') {
        drawCharacters(timesRoman24, text);
    }
}

void glutBitmapString(void*, const unsigned char* text) { drawCharacters(timesRoman24, text); }

int glutBitmapLength(void*, const unsigned char* text) {
    int length = 0;
    for (const unsigned char* c = text; *c != '\0'; ++c) {
        if (const unsigned char* glyph = glyphOf(timesRoman24, *c)) {
            length += glyph[0];
        }
    }
    return length;
}

int glutBitmapHeight(void*) { return timesRoman24.height; }

}  // extern "C"
