// textPrintf on Linux and Windows: in the usual window GLUT's 24-point Times
// bitmaps; in any other the same line from a Times-metric font at the size
// that keeps it as large beside the scene.
#include <GL/freeglut.h>

#include <algorithm>
#include <cmath>

#include "support/support.h"
#include "support/text/text.h"
#include "support/view/view.h"

namespace support {

namespace {

// GLUT's 24-point Times in its usual window: digits and capitals stand 17
// pixels tall.
constexpr int bitmapDigitHeight = 17;

double scaleFromUsual() {
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    return scaleFromUsualWindow(viewport[2], viewport[3]);
}

// The line hangs below the raster position rather than standing on it,
// which keeps it clear of whatever is drawn just above the anchor.
void drawBitmapLine(void* font, const char* text) {
    glBitmap(0, 0, 0.0f, 0.0f, 0.0f, -static_cast<GLfloat>(glutBitmapHeight(font)), nullptr);
    for (const char* c = text; *c != '\0'; ++c) {
        glutBitmapCharacter(font, static_cast<unsigned char>(*c));
    }
}

// Where the raster position stands, the line hangs as far below it as the
// bitmap's does, scaled. A position off the window draws nothing, as a
// bitmap there would not.
bool drawScaledLine(void* font, const char* text, double scale, int digitHeight) {
    GLint valid = GL_FALSE;
    glGetIntegerv(GL_CURRENT_RASTER_POSITION_VALID, &valid);
    if (!valid) {
        return true;
    }
    GLfloat raster[4];
    glGetFloatv(GL_CURRENT_RASTER_POSITION, raster);
    const int hang = static_cast<int>(std::lround(glutBitmapHeight(font) * scale));
    return drawFontLine(text, static_cast<int>(std::floor(raster[0])), static_cast<int>(std::floor(raster[1])) - hang,
                        raster[2], digitHeight);
}

}  // namespace

void textPrintf(float x, float y, void* font, const char* text, const float* color) {
    // Saves the lighting and depth-test flags and the current colour; the
    // font's quads put back the matrices they set.
    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT);
    // With lighting on, the raster colour would come from the lighting.
    glDisable(GL_LIGHTING);
    glColor3fv(color);
    glRasterPos3f(x, y, 0.0f);
    const double scale = scaleFromUsual();
    const int digitHeight = std::max(1, static_cast<int>(std::lround(bitmapDigitHeight * scale)));
    if (digitHeight == bitmapDigitHeight || !drawScaledLine(font, text, scale, digitHeight)) {
        drawBitmapLine(font, text);
    }
    glPopAttrib();
}

}  // namespace support
