// The text call on a real GL context: it must leave the state it touches as
// found and draw in the given colour whatever the lighting.
#include <array>
#include <vector>

#include <GL/glut.h>
#include <gtest/gtest.h>

#include "support/support.h"

namespace {

using Matrix = std::array<GLfloat, 16>;

constexpr int windowWidth = 1280;
constexpr int windowHeight = 640;
const float red[3] = {1.0f, 0.0f, 0.0f};

class TextOnRealContext : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "text_state_test";
        static char* argv[] = {name, nullptr};
        glutInit(&argc, argv);
        support::init();
    }
};

Matrix projectionMatrix() {
    Matrix m{};
    glGetFloatv(GL_PROJECTION_MATRIX, m.data());
    return m;
}

GLint matrixMode() {
    GLint mode = 0;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    return mode;
}

void setEnabled(GLenum cap, bool on) {
    if (on) {
        glEnable(cap);
    } else {
        glDisable(cap);
    }
}

struct StateCase {
    bool lighting;
    bool depthTest;
    GLenum matrixMode;
};

TEST_F(TextOnRealContext, LeavesMatrixModeProjectionLightingAndDepthTestAsFound) {
    const StateCase cases[] = {
        {true, true, GL_MODELVIEW},    {true, false, GL_PROJECTION}, {false, true, GL_PROJECTION},
        {false, false, GL_MODELVIEW},  {true, true, GL_PROJECTION},  {false, false, GL_PROJECTION},
    };
    for (const StateCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "lighting " << c.lighting << ", depth test " << c.depthTest
                                        << ", matrix mode " << (c.matrixMode == GL_PROJECTION ? "projection" : "modelview"));
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glFrustum(-3.0, 2.0, -1.0, 1.5, 4.0, 90.0);
        glMatrixMode(c.matrixMode);
        setEnabled(GL_LIGHTING, c.lighting);
        setEnabled(GL_DEPTH_TEST, c.depthTest);
        const Matrix projection = projectionMatrix();

        support::textPrintf(-0.5f, 0.0f, GLUT_BITMAP_TIMES_ROMAN_24, "Score 12", red);

        EXPECT_EQ(matrixMode(), static_cast<GLint>(c.matrixMode));
        EXPECT_EQ(projectionMatrix(), projection);
        EXPECT_EQ(glIsEnabled(GL_LIGHTING) == GL_TRUE, c.lighting);
        EXPECT_EQ(glIsEnabled(GL_DEPTH_TEST) == GL_TRUE, c.depthTest);
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
}

struct Colour {
    const char* name;
    float rgb[3];
};

TEST_F(TextOnRealContext, TextPixelsComeOutInTheGivenColourWhateverTheLighting) {
    const Colour colours[] = {{"red", {1.0f, 0.0f, 0.0f}}, {"blue", {0.0f, 0.0f, 1.0f}}, {"white", {1.0f, 1.0f, 1.0f}}};
    for (const bool lighting : {true, false}) {
        for (const Colour& colour : colours) {
            SCOPED_TRACE(testing::Message() << colour.name << ", lighting " << lighting);
            glMatrixMode(GL_PROJECTION);
            glLoadIdentity();
            glMatrixMode(GL_MODELVIEW);
            glLoadIdentity();
            setEnabled(GL_LIGHTING, lighting);
            glEnable(GL_DEPTH_TEST);
            glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

            support::textPrintf(-0.5f, 0.0f, GLUT_BITMAP_TIMES_ROMAN_24, "You lost. Press ESC", colour.rgb);

            std::vector<unsigned char> pixels(3 * windowWidth * windowHeight);
            glReadBuffer(GL_BACK);
            glPixelStorei(GL_PACK_ALIGNMENT, 1);
            glReadPixels(0, 0, windowWidth, windowHeight, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
            int drawn = 0;
            int offColour = 0;
            for (std::size_t i = 0; i < pixels.size(); i += 3) {
                if (pixels[i] == 0 && pixels[i + 1] == 0 && pixels[i + 2] == 0) {
                    continue;
                }
                ++drawn;
                for (int channel = 0; channel < 3; ++channel) {
                    if (pixels[i + channel] != static_cast<unsigned char>(255 * colour.rgb[channel])) {
                        ++offColour;
                        break;
                    }
                }
            }
            // A line of 24-point glyphs covers some hundreds of pixels.
            EXPECT_GT(drawn, 300);
            EXPECT_EQ(offColour, 0) << "of " << drawn << " text pixels";
        }
    }
}

}  // namespace
