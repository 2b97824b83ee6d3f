// The notes over the field in GLUT's 24-point Times (the page shows its own
// as HTML).
#include <GL/freeglut.h>

#include "support/text/text.h"

namespace support {

namespace {

void* const noteFont = GLUT_BITMAP_TIMES_ROMAN_24;
constexpr int cornerMargin = 12;
constexpr int noticeBelowCentre = 40;
// The middle notes' baseline, as a share of the height from the bottom:
// between the fleet's lowest row and the cannon at the start of a game.
constexpr double middleFromBottom = 0.42;
// Of the window's height, from its foot: below the fleet as a game starts,
// above the cannon.
constexpr double settingsNoteRise = 0.3;
// Apart from the score's white, and from everything the field draws.
constexpr float noteColor[] = {1.0f, 0.85f, 0.3f};

int lineWidth(const std::string& text) {
    return glutBitmapLength(noteFont, reinterpret_cast<const unsigned char*>(text.c_str()));
}

void drawLine(const std::string& text, int x, int y) {
    if (text.empty()) {
        return;
    }
    glRasterPos2i(x, y);
    glutBitmapString(noteFont, reinterpret_cast<const unsigned char*>(text.c_str()));
}

}  // namespace

void drawFieldNotes(const FieldNotes& notes) {
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    const int width = viewport[2];
    const int height = viewport[3];
    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_TRANSFORM_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0.0, width, 0.0, height, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glColor3fv(noteColor);
    const int middle = static_cast<int>(height * middleFromBottom);
    drawLine(notes.centre, (width - lineWidth(notes.centre)) / 2, middle);
    drawLine(notes.notice, (width - lineWidth(notes.notice)) / 2, middle - noticeBelowCentre);
    const int lineHeight = glutBitmapHeight(noteFont);
    drawLine(notes.corner, cornerMargin, height - lineHeight - cornerMargin);
    drawLine(notes.settings, (width - lineWidth(notes.settings)) / 2, static_cast<int>(height * settingsNoteRise));
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glPopAttrib();
}

}  // namespace support
