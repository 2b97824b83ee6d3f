// Our shapes on the real renderer: the same frame drawn with freeglut's own
// call and with ours must come out pixel for pixel the same; and culling back
// faces, as the game does, may change only pixels on the outline.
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
    Draw freeglut;  // null where freeglut has no such shape
    Draw ours;
    float scale;  // to some tens of pixels across on screen
};

// The game's shapes as the game draws them: squashed, lit, shiny, and seen
// tilted and turned so that the poles and several faces are in view.
const ShapeCase cases[] = {
    {"saucer body", [] { ::glutSolidSphere(1.0, 16, 16); }, [] { support::glutSolidSphere(1.0, 16, 16); }, 1.0f},
    {"dome", [] { ::glutSolidSphere(0.5, 16, 16); }, [] { support::glutSolidSphere(0.5, 16, 16); }, 1.0f},
    {"turret", [] { ::glutSolidSphere(0.25, 16, 16); }, [] { support::glutSolidSphere(0.25, 16, 16); }, 1.0f},
    {"cannon body", [] { ::glutSolidCube(1.0); }, [] { support::glutSolidCube(1.0); }, 1.0f},
    {"shot", nullptr, [] { support::glutSolidCylinder(0.5, 0.05, 16, 16); }, 5.0f},
};

std::vector<unsigned char> frameWith(Draw draw, float scale, bool cullBackFaces) {
    if (cullBackFaces) {
        glEnable(GL_CULL_FACE);
    } else {
        glDisable(GL_CULL_FACE);
    }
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
        glScalef(scale * (1.5f + copy), scale * (0.75f + 0.5f * copy), scale * (1.5f + copy));
        draw();
    }
    glFinish();
    std::vector<unsigned char> pixels(3 * windowWidth * windowHeight);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, windowWidth, windowHeight, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

struct Comparison {
    int lit = 0;  // in the first frame
    int different = 0;
};

Comparison compare(const std::vector<unsigned char>& first, const std::vector<unsigned char>& second) {
    Comparison result;
    for (std::size_t i = 0; i < first.size(); i += 3) {
        result.lit += first[i] || first[i + 1] || first[i + 2];
        result.different += first[i] != second[i] || first[i + 1] != second[i + 1] || first[i + 2] != second[i + 2];
    }
    return result;
}

TEST_F(ShapesOnRealContext, CoverTheSamePixelsAsFreeglutsOwnCalls) {
    for (const bool cull : {false, true}) {
        for (const ShapeCase& c : cases) {
            if (!c.freeglut) {
                continue;
            }
            SCOPED_TRACE(testing::Message() << c.name << (cull ? ", back faces culled" : ", back faces drawn"));
            const std::vector<unsigned char> theirs = frameWith(c.freeglut, c.scale, cull);
            const std::vector<unsigned char> ours = frameWith(c.ours, c.scale, cull);
            ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
            const Comparison comparison = compare(theirs, ours);
            // Five shapes of some tens of pixels across at the least.
            EXPECT_GT(comparison.lit, 2000);
            EXPECT_EQ(comparison.different, 0) << "of " << comparison.lit << " pixels freeglut lit";
        }
    }
}

// A shape wound the wrong way would lose its front faces: whole areas would
// change. What may change is a pixel on the outline that a back face owned.
TEST_F(ShapesOnRealContext, CullingBackFacesChangesOnlyOutlinePixels) {
    EXPECT_TRUE(glIsEnabled(GL_CULL_FACE)) << "as support::init leaves it";
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Comparison comparison = compare(frameWith(c.ours, c.scale, false), frameWith(c.ours, c.scale, true));
        EXPECT_GT(comparison.lit, 500);
        EXPECT_LE(comparison.different, comparison.lit / 200) << "of " << comparison.lit << " lit pixels";
    }
}

}  // namespace
