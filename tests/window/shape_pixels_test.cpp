// Our sphere and cube on the real renderer: the same frame drawn with
// freeglut's own call and with ours must come out pixel for pixel the same.
#include <vector>

#include <GL/glut.h>
#include <gtest/gtest.h>

#include "support/support.h"

namespace {

constexpr int windowWidth = 1280;
constexpr int windowHeight = 640;

class ShapesOnRealContext : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "shape_pixels_test";
        static char* argv[] = {name, nullptr};
        glutInit(&argc, argv);
        support::init();
    }
};

using Draw = void (*)();

struct ShapeCase {
    const char* name;
    Draw freeglut;
    Draw ours;
};

// The game's shapes as the game draws them: squashed, lit, shiny, and seen
// tilted and turned so that the poles and several faces are in view.
const ShapeCase cases[] = {
    {"saucer body", [] { ::glutSolidSphere(1.0, 16, 16); }, [] { support::glutSolidSphere(1.0, 16, 16); }},
    {"dome", [] { ::glutSolidSphere(0.5, 16, 16); }, [] { support::glutSolidSphere(0.5, 16, 16); }},
    {"turret", [] { ::glutSolidSphere(0.25, 16, 16); }, [] { support::glutSolidSphere(0.25, 16, 16); }},
    {"cannon body", [] { ::glutSolidCube(1.0); }, [] { support::glutSolidCube(1.0); }},
};

std::vector<unsigned char> frameWith(Draw draw) {
    const GLfloat diffuse[] = {0.0f, 0.5f, 0.0f, 1.0f};
    const GLfloat specular[] = {0.5f, 0.5f, 0.5f, 1.0f};
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMaterialfv(GL_FRONT, GL_DIFFUSE, diffuse);
    glMaterialfv(GL_FRONT, GL_SPECULAR, specular);
    glMateriali(GL_FRONT, GL_SHININESS, 60);
    glMatrixMode(GL_MODELVIEW);
    // A row of the shape at growing sizes and turns: each copy shows it from
    // another side and at another scale on screen.
    for (int copy = 0; copy < 5; ++copy) {
        glLoadIdentity();
        glTranslatef(-16.0f + 8.0f * copy, 2.0f, -30.0f);
        glRotatef(25.0f + 40.0f * copy, 1.0f, 0.3f, 0.0f);
        glRotatef(15.0f * copy, 0.0f, 0.0f, 1.0f);
        glScalef(1.5f + copy, 0.75f + 0.5f * copy, 1.5f + copy);
        draw();
    }
    glFinish();
    std::vector<unsigned char> pixels(3 * windowWidth * windowHeight);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, windowWidth, windowHeight, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

TEST_F(ShapesOnRealContext, CoverTheSamePixelsAsFreeglutsOwnCalls) {
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<unsigned char> theirs = frameWith(c.freeglut);
        const std::vector<unsigned char> ours = frameWith(c.ours);
        ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        int lit = 0;
        int different = 0;
        for (std::size_t i = 0; i < theirs.size(); i += 3) {
            const bool theirsLit = theirs[i] || theirs[i + 1] || theirs[i + 2];
            lit += theirsLit;
            different += theirs[i] != ours[i] || theirs[i + 1] != ours[i + 1] || theirs[i + 2] != ours[i + 2];
        }
        // Five shapes of some tens of pixels across at the least.
        EXPECT_GT(lit, 2000);
        EXPECT_EQ(different, 0) << "of " << lit << " pixels freeglut lit";
    }
}

}  // namespace
