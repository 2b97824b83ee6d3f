#include <GL/freeglut.h>

#include "support/desktop/frame.h"
#include "support/desktop/pacer.h"
#include "support/support.h"

namespace support {

void textPrintf(float x, float y, void* font, const char* text, const float* color) {
    // Saves the lighting and depth-test flags and the current colour; the
    // matrix mode and projection are never touched.
    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT);
    // With lighting on, the raster colour would come from the lighting.
    glDisable(GL_LIGHTING);
    glColor3fv(color);
    glRasterPos3f(x, y, 0.0f);
    // The line hangs below (x, y) rather than standing on it, which keeps it
    // clear of whatever is drawn just above the anchor.
    glBitmap(0, 0, 0.0f, 0.0f, 0.0f, -static_cast<GLfloat>(glutBitmapHeight(font)), nullptr);
    for (const char* c = text; *c != '\0'; ++c) {
        glutBitmapCharacter(font, static_cast<unsigned char>(*c));
    }
    glPopAttrib();
    frameDrawn();
    waitForNextFrame();
}

}  // namespace support
