// The browser's text: the page shows the line as an HTML element over the
// canvas, where the desktop's bitmap text would stand.
#include <cstring>

#include <GL/glut.h>

#include "support/web/frame_text.h"
#include "support/support.h"

namespace support {

namespace {

// The height of GLUT's 24-point Times font, by which the desktop line hangs
// below its anchor.
constexpr float bitmapLineHeight = 29.0f;

FrameText current;

// Column-major 4x4 times (x, y, 0, 1).
void transformPoint(const GLfloat* m, const GLfloat in[4], GLfloat out[4]) {
    for (int row = 0; row < 4; ++row) {
        out[row] = m[row] * in[0] + m[4 + row] * in[1] + m[8 + row] * in[2] + m[12 + row] * in[3];
    }
}

}  // namespace

const FrameText& frameText() { return current; }

void textPrintf(float x, float y, void*, const char* text, const float* color) {
    GLfloat modelview[16];
    GLfloat projection[16];
    GLint viewport[4];
    glGetFloatv(GL_MODELVIEW_MATRIX, modelview);
    glGetFloatv(GL_PROJECTION_MATRIX, projection);
    glGetIntegerv(GL_VIEWPORT, viewport);
    const GLfloat anchor[4] = {x, y, 0.0f, 1.0f};
    GLfloat eye[4];
    GLfloat clip[4];
    transformPoint(modelview, anchor, eye);
    transformPoint(projection, eye, clip);
    if (clip[3] == 0.0f) {
        return;
    }
    const float windowX = viewport[0] + (clip[0] / clip[3] + 1.0f) / 2.0f * viewport[2];
    const float windowY = viewport[1] + (clip[1] / clip[3] + 1.0f) / 2.0f * viewport[3];
    current.left = windowX;
    current.baseline = static_cast<float>(viewport[1] + viewport[3]) - windowY + bitmapLineHeight;
    std::strncpy(current.text, text, sizeof current.text - 1);
    current.text[sizeof current.text - 1] = '\0';
    for (int i = 0; i < 3; ++i) {
        current.color[i] = color[i];
    }
}

}  // namespace support
