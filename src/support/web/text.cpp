// The browser's text: the page shows the line as an HTML element over the
// canvas, where the desktop's bitmap text would stand, and as large beside
// the scene as the desktop's is in its usual window.
#include <cstring>

#include <GL/glut.h>

#include "support/support.h"
#include "support/view/view.h"
#include "support/web/fixed_function.h"
#include "support/web/frame_text.h"
#include "support/web/matrix.h"

namespace support {

namespace {

// GLUT's 24-point Times font: its size and the height by which the desktop
// line hangs below its anchor, in the pixels of the desktop's usual window.
constexpr float bitmapFontPixels = 24.0f;
constexpr float bitmapLineHeight = 29.0f;

FrameText current;

}  // namespace

const FrameText& frameText() { return current; }

void textPrintf(float x, float y, void*, const char* text, const float* color) {
    const int* viewport = web::fixedFunction().viewport;
    const float anchor[4] = {x, y, 0.0f, 1.0f};
    float eye[4];
    float clip[4];
    web::transformPoint(web::currentModelview(), anchor, eye);
    web::transformPoint(web::currentProjection(), eye, clip);
    if (clip[3] == 0.0f) {
        return;
    }
    const float scale = static_cast<float>(scaleFromUsualWindow(viewport[2], viewport[3]));
    const float windowX = viewport[0] + (clip[0] / clip[3] + 1.0f) / 2.0f * viewport[2];
    const float windowY = viewport[1] + (clip[1] / clip[3] + 1.0f) / 2.0f * viewport[3];
    current.left = windowX;
    current.baseline = static_cast<float>(viewport[1] + viewport[3]) - windowY + bitmapLineHeight * scale;
    current.fontPixels = bitmapFontPixels * scale;
    std::strncpy(current.text, text, sizeof current.text - 1);
    current.text[sizeof current.text - 1] = '\0';
    for (int i = 0; i < 3; ++i) {
        current.color[i] = color[i];
    }
}

}  // namespace support
