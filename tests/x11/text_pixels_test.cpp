// The line of text on the real renderer, where the game puts it: in the
// usual 1280x640 window pixel for pixel what GLUT's bitmap draws, as the
// game's text always was; in a window twice as large twice as tall, drawn
// from the font at that size, in its colour, leaving the GL state and the
// depth buffer around its glyphs alone. Needs a screen of 2560x1280 or more.
#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include <GL/freeglut.h>
#include <gtest/gtest.h>

#include "support/support.h"
#include "support/text/text.h"
#include "support/view/view.h"

namespace {

constexpr int usualWidth = 1280;
constexpr int usualHeight = 640;
const float white[3] = {1.0f, 1.0f, 1.0f};
const char* const lines[] = {"0123456789", "You won! Press ESC to exit"};
// A bitmap scaled to twice its size and smoothed has at most 15 grey
// levels between black and white; a font's edges have many more.
constexpr int minFontGreys = 32;

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;
    int at(int x, int y, int channel) const { return rgb[(static_cast<std::size_t>(y) * width + x) * 3 + channel]; }
};

struct Box {
    int x0, y0, x1, y1;  // inclusive, window rows from the bottom
    int rows() const { return y1 - y0 + 1; }
};

void noDisplay() {}

class TextPixels : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "text_pixels_test";
        static char* argv[] = {name, nullptr};
        glutInit(&argc, argv);
        support::init();
        glutDisplayFunc(noDisplay);
    }

    // The window at a new size, its reshape handled as in the game. The
    // renderer takes the drawable's new size at a swap.
    static void resize(int width, int height) {
        glutReshapeWindow(width, height);
        for (int i = 0; i < 1000; ++i) {
            glutMainLoopEvent();
            glutSwapBuffers();
            GLint viewport[4];
            glGetIntegerv(GL_VIEWPORT, viewport);
            if (viewport[2] == width && viewport[3] == height && glutGet(GLUT_WINDOW_WIDTH) == width &&
                glutGet(GLUT_WINDOW_HEIGHT) == height) {
                glutSwapBuffers();
                return;
            }
        }
        FAIL() << "the window did not become " << width << "x" << height;
    }
};

// The game's frame up to its text: the scene moved and tilted, lighting on.
Picture frameWith(void (*draw)(const char*, const float*), const char* text, const float* color) {
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glEnable(GL_LIGHTING);
    glEnable(GL_DEPTH_TEST);
    glPushMatrix();
    glTranslatef(0.0f, -5.0f, -30.0f);
    glRotatef(support::angleViewX, 1.0f, 0.0f, 0.0f);
    glRotatef(support::angleViewY, 0.0f, 0.0f, 1.0f);
    draw(text, color);
    glPopMatrix();
    Picture picture;
    picture.width = viewport[2];
    picture.height = viewport[3];
    picture.rgb.resize(static_cast<std::size_t>(picture.width) * picture.height * 3);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, picture.width, picture.height, GL_RGB, GL_UNSIGNED_BYTE, picture.rgb.data());
    return picture;
}

void ours(const char* text, const float* color) {
    support::textPrintf(-2.0f, -1.0f, GLUT_BITMAP_TIMES_ROMAN_24, text, color);
}

// What the game's text call did before it drew any other size.
void todays(const char* text, const float* color) {
    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT);
    glDisable(GL_LIGHTING);
    glColor3fv(color);
    glRasterPos3f(-2.0f, -1.0f, 0.0f);
    glBitmap(0, 0, 0.0f, 0.0f, 0.0f, -static_cast<GLfloat>(glutBitmapHeight(GLUT_BITMAP_TIMES_ROMAN_24)), nullptr);
    for (const char* c = text; *c != '\0'; ++c) {
        glutBitmapCharacter(GLUT_BITMAP_TIMES_ROMAN_24, static_cast<unsigned char>(*c));
    }
    glPopAttrib();
}

bool lit(const Picture& p, int x, int y) { return p.at(x, y, 0) || p.at(x, y, 1) || p.at(x, y, 2); }

// A smoothed edge's faint last row is less than half a pixel of the glyph:
// the glyph reaches as far as its pixels are at least half covered.
bool inked(const Picture& p, int x, int y) { return p.at(x, y, 0) >= 128; }

Box inked(const Picture& p) {
    Box box{p.width, p.height, -1, -1};
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            if (inked(p, x, y)) {
                box = {std::min(box.x0, x), std::min(box.y0, y), std::max(box.x1, x), std::max(box.y1, y)};
            }
        }
    }
    return box;
}

int greyLevels(const Picture& p) {
    std::set<int> levels;
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            const int v = p.at(x, y, 0);
            if (v > 0 && v < 255) {
                levels.insert(v);
            }
        }
    }
    return static_cast<int>(levels.size());
}

// The usual window's line scaled to twice its size, nearest or smoothed:
// what the text would be had it merely been blown up.
Picture scaledUp(const Picture& p, bool smooth) {
    Picture scaled;
    scaled.width = p.width * 2;
    scaled.height = p.height * 2;
    scaled.rgb.resize(static_cast<std::size_t>(scaled.width) * scaled.height * 3);
    for (int y = 0; y < scaled.height; ++y) {
        for (int x = 0; x < scaled.width; ++x) {
            for (int c = 0; c < 3; ++c) {
                int v = p.at(x / 2, y / 2, c);
                if (smooth) {
                    // Sample centres a quarter pixel off the source's.
                    const int nx = std::clamp(x / 2 + (x % 2 ? 1 : -1), 0, p.width - 1);
                    const int ny = std::clamp(y / 2 + (y % 2 ? 1 : -1), 0, p.height - 1);
                    v = (9 * v + 3 * p.at(nx, y / 2, c) + 3 * p.at(x / 2, ny, c) + p.at(nx, ny, c) + 8) / 16;
                }
                scaled.rgb[(static_cast<std::size_t>(y) * scaled.width + x) * 3 + c] = static_cast<unsigned char>(v);
            }
        }
    }
    return scaled;
}

TEST_F(TextPixels, TheUsualWindowDrawsGlutsBitmapPixelForPixel) {
    resize(usualWidth, usualHeight);
    for (const char* line : lines) {
        const Picture got = frameWith(ours, line, white);
        const Picture bitmap = frameWith(todays, line, white);
        ASSERT_GT(inked(bitmap).x1, 0) << line;
        EXPECT_TRUE(got.rgb == bitmap.rgb) << line;
        EXPECT_EQ(greyLevels(got), 0) << line;
    }
}

TEST_F(TextPixels, TwiceTheWindowTwiceTheTextFromTheFont) {
    resize(usualWidth, usualHeight);
    const Picture usual = frameWith(todays, lines[0], white);
    const Box small = inked(usual);
    // The checks below would take a blown-up bitmap for the font's.
    for (const bool smooth : {false, true}) {
        EXPECT_LT(greyLevels(scaledUp(usual, smooth)), minFontGreys) << (smooth ? "smoothed" : "nearest");
    }

    resize(2 * usualWidth, 2 * usualHeight);
    const Picture large = frameWith(ours, lines[0], white);
    const Box big = inked(large);
    EXPECT_NEAR(big.rows(), 2 * small.rows(), 1);
    EXPECT_GE(greyLevels(large), minFontGreys);
    // Same anchor, same hang below it: the baseline (the digits' bottom,
    // give or take the round ones' overshoot) and the left end twice as far
    // from the corner.
    EXPECT_NEAR(big.y0, 2 * small.y0, 2);
    EXPECT_NEAR(big.x0, 2 * small.x0, 3);
    // About as wide, for Times-metric digits.
    EXPECT_NEAR(big.x1 - big.x0, 2 * (small.x1 - small.x0), (small.x1 - small.x0) / 5);
}

TEST_F(TextPixels, FontTextComesOutInItsColourWhateverTheLighting) {
    resize(2 * usualWidth, 2 * usualHeight);
    const float colours[][3] = {{1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}};
    for (const auto& colour : colours) {
        const Picture p = frameWith(ours, lines[1], colour);
        int drawn = 0;
        int offColour = 0;
        for (int y = 0; y < p.height; ++y) {
            for (int x = 0; x < p.width; ++x) {
                if (!lit(p, x, y)) {
                    continue;
                }
                ++drawn;
                // Smoothed edges are the colour over black: only its own
                // channels lit.
                for (int c = 0; c < 3; ++c) {
                    if (colour[c] == 0.0f && p.at(x, y, c) != 0) {
                        ++offColour;
                        break;
                    }
                }
            }
        }
        EXPECT_GT(drawn, 1000);
        EXPECT_EQ(offColour, 0) << "of " << drawn;
    }
}

// As a bitmap's clear bits do, the blank around each glyph leaves the
// depth buffer as it was: what is drawn later behind the line's plane is
// hidden only by the glyphs' own pixels.
TEST_F(TextPixels, OnlyTheGlyphsWriteDepth) {
    resize(2 * usualWidth, 2 * usualHeight);
    const Picture p = frameWith(ours, lines[1], white);
    std::vector<GLfloat> depth(static_cast<std::size_t>(p.width) * p.height);
    glReadPixels(0, 0, p.width, p.height, GL_DEPTH_COMPONENT, GL_FLOAT, depth.data());
    long litPixels = 0;
    long written = 0;
    long writtenUnlit = 0;
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            const bool isLit = lit(p, x, y);
            const bool isWritten = depth[static_cast<std::size_t>(y) * p.width + x] < 1.0f;
            litPixels += isLit;
            written += isWritten;
            writtenUnlit += isWritten && !isLit;
        }
    }
    EXPECT_GT(litPixels, 1000);
    EXPECT_EQ(written, litPixels);
    EXPECT_EQ(writtenUnlit, 0);
}

int texturesInUse() {
    int count = 0;
    for (GLuint name = 1; name < 1000; ++name) {
        count += glIsTexture(name) == GL_TRUE;
    }
    return count;
}

// Each size is rasterised once and kept as one texture; a window dragged
// through many sizes keeps the last few.
TEST_F(TextPixels, OneTexturePerSizeAndOnlyTheLastFewKept) {
    resize(2 * usualWidth, 2 * usualHeight);
    const int before = texturesInUse();
    frameWith(ours, lines[0], white);
    const int withOne = texturesInUse();
    EXPECT_GE(withOne, before);
    EXPECT_LE(withOne, before + 1);
    frameWith(ours, lines[1], white);
    EXPECT_EQ(texturesInUse(), withOne) << "a second line at the same size";
    for (const int width : {1400, 1600, 1800, 2000, 2200, 2400}) {
        resize(width, width / 2);
        const Picture p = frameWith(ours, lines[0], white);
        EXPECT_GE(greyLevels(p), minFontGreys) << width;
    }
    EXPECT_LE(texturesInUse(), before + 4);
}

// The ink's centre of mass, from the red channel.
struct Centre {
    double x = 0.0;
    double y = 0.0;
};

Centre centreOf(const Picture& p) {
    double sum = 0.0;
    Centre c;
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            const int v = p.at(x, y, 0);
            sum += v;
            c.x += static_cast<double>(v) * x;
            c.y += static_cast<double>(v) * y;
        }
    }
    c.x /= sum;
    c.y /= sum;
    return c;
}

// The raster position of the game's text anchor in the frame frameWith sets.
std::array<GLfloat, 4> anchorInFrame() {
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glPushMatrix();
    glTranslatef(0.0f, -5.0f, -30.0f);
    glRotatef(support::angleViewX, 1.0f, 0.0f, 0.0f);
    glRotatef(support::angleViewY, 0.0f, 0.0f, 1.0f);
    glRasterPos3f(-2.0f, -1.0f, 0.0f);
    glPopMatrix();
    std::array<GLfloat, 4> raster{};
    glGetFloatv(GL_CURRENT_RASTER_POSITION, raster.data());
    return raster;
}

// The font's line lies exactly where its glyphs go from the anchor: its
// pen starts at the anchor's pixel and its baseline hangs below it twice
// the bitmap's hang, in a window twice the usual. The line composed here
// from the font's own atlas must have its ink's centre where the drawn
// line's is, to a fraction of a pixel.
TEST_F(TextPixels, TheFontsLineStandsExactlyWhereItsGlyphsGoFromTheAnchor) {
    resize(2 * usualWidth, 2 * usualHeight);
    ASSERT_DOUBLE_EQ(support::scaleFromUsualWindow(2 * usualWidth, 2 * usualHeight), 2.0);
    // GLUT's 24-point Times: its digits stand 17 pixels tall.
    const int digitHeight = 2 * 17;
    support::FontAtlas atlas;
    ASSERT_TRUE(support::rasteriseLineFont(digitHeight, atlas));
    const Picture drawn = frameWith(ours, lines[0], white);
    const std::array<GLfloat, 4> raster = anchorInFrame();
    int penX = static_cast<int>(std::floor(raster[0]));
    const int baseline = static_cast<int>(std::floor(raster[1])) - 2 * glutBitmapHeight(GLUT_BITMAP_TIMES_ROMAN_24);

    Picture composed;
    composed.width = drawn.width;
    composed.height = drawn.height;
    composed.rgb.assign(drawn.rgb.size(), 0);
    for (const char* c = lines[0]; *c != '\0'; ++c) {
        const support::AtlasGlyph& g = atlas.glyphs[*c - support::firstAtlasChar];
        for (int row = 0; row < g.height; ++row) {
            for (int col = 0; col < g.width; ++col) {
                const int x = penX + g.left + col;
                const int y = baseline + g.top - 1 - row;
                if (x >= 0 && x < composed.width && y >= 0 && y < composed.height) {
                    composed.rgb[(static_cast<std::size_t>(y) * composed.width + x) * 3] =
                        atlas.coverage[static_cast<std::size_t>(g.y + row) * atlas.width + g.x + col];
                }
            }
        }
        penX += g.advance;
    }
    const Centre got = centreOf(drawn);
    const Centre wanted = centreOf(composed);
    EXPECT_NEAR(got.x, wanted.x, 0.25);
    EXPECT_NEAR(got.y, wanted.y, 0.25);
}

// Each live texture's width and height.
std::multiset<std::pair<int, int>> textureShapes() {
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    std::multiset<std::pair<int, int>> shapes;
    for (GLuint name = 1; name < 1000; ++name) {
        if (glIsTexture(name) != GL_TRUE) {
            continue;
        }
        glBindTexture(GL_TEXTURE_2D, name);
        GLint width = 0;
        GLint height = 0;
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
        shapes.insert({width, height});
    }
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
    return shapes;
}

// F11 takes the window to the screen's size and back, over and over: each
// of the two sizes is rasterised once and both stay kept, neither made over
// into the other.
TEST_F(TextPixels, TwoSizesInTurnAreBothKept) {
    resize(2 * usualWidth, 2 * usualHeight);
    const int digitHeights[] = {23, 41};
    std::vector<std::pair<int, int>> atlasShapes;
    for (const int height : digitHeights) {
        support::FontAtlas atlas;
        ASSERT_TRUE(support::rasteriseLineFont(height, atlas));
        atlasShapes.emplace_back(atlas.width, atlas.height);
    }
    ASSERT_NE(atlasShapes[0], atlasShapes[1]);
    int textures = 0;
    std::multiset<std::pair<int, int>> shapes;
    for (int round = 0; round < 4; ++round) {
        for (const int height : digitHeights) {
            ASSERT_TRUE(support::drawFontLine(lines[0], 20, 200, 0.5f, height));
        }
        if (round == 0) {
            textures = texturesInUse();
            shapes = textureShapes();
            for (std::size_t i = 0; i < atlasShapes.size(); ++i) {
                EXPECT_EQ(shapes.count(atlasShapes[i]), 1u) << "the atlas at " << digitHeights[i] << " pixels";
            }
        } else {
            EXPECT_EQ(texturesInUse(), textures) << "round " << round;
            EXPECT_EQ(textureShapes(), shapes) << "round " << round;
        }
    }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

using Matrix = std::array<GLfloat, 16>;

Matrix matrix(GLenum which) {
    Matrix m{};
    glGetFloatv(which, m.data());
    return m;
}

TEST_F(TextPixels, FontTextLeavesTheStateAsFound) {
    resize(2 * usualWidth, 2 * usualHeight);
    for (const GLenum mode : {GL_MODELVIEW, GL_PROJECTION}) {
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glFrustum(-3.0, 2.0, -1.0, 1.5, 4.0, 90.0);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glTranslatef(0.5f, -1.0f, -10.0f);
        glMatrixMode(mode);
        glEnable(GL_LIGHTING);
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_CULL_FACE);
        glColor3f(0.25f, 0.5f, 0.75f);
        const Matrix projection = matrix(GL_PROJECTION_MATRIX);
        const Matrix modelview = matrix(GL_MODELVIEW_MATRIX);
        GLint boundBefore = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &boundBefore);

        support::textPrintf(-0.5f, 0.0f, GLUT_BITMAP_TIMES_ROMAN_24, "Score 12", white);

        GLint currentMode = 0;
        glGetIntegerv(GL_MATRIX_MODE, &currentMode);
        EXPECT_EQ(currentMode, static_cast<GLint>(mode));
        EXPECT_EQ(matrix(GL_PROJECTION_MATRIX), projection);
        EXPECT_EQ(matrix(GL_MODELVIEW_MATRIX), modelview);
        EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
        EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
        EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
        EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
        EXPECT_FALSE(glIsEnabled(GL_BLEND));
        EXPECT_FALSE(glIsEnabled(GL_ALPHA_TEST));
        EXPECT_FALSE(glIsEnabled(GL_TEXTURE_COORD_ARRAY));
        GLint bound = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
        EXPECT_EQ(bound, boundBefore);
        GLfloat colour[4];
        glGetFloatv(GL_CURRENT_COLOR, colour);
        EXPECT_FLOAT_EQ(colour[2], 0.75f);
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
}

}  // namespace
