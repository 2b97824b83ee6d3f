// A solid wholly outside the view submits nothing, and only then: these
// tests draw through the stand-in platform and check each solid left out
// against the clip volume, triangle by triangle, as GL clips them.
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shape_platform.h"
#include "support/shapes/mesh.h"

namespace {

using namespace shape_platform;
using support::Mesh;

// At z = -d the view spans x and y from -d to d.
M4 square() { return frustum(-1, 1, -1, 1, 1, 100); }

struct Clip {
    double v[4];
};

// What is left of the triangle once GL has clipped it to -w <= x, y, z <= w.
std::vector<Clip> clipped(const Mesh& mesh, const std::uint16_t* corners, const M4& modelview, const M4& projection) {
    std::vector<Clip> polygon;
    for (int k = 0; k < 3; ++k) {
        const float* p = &mesh.positions[3 * corners[k]];
        double eye[4], clip[4];
        for (int r = 0; r < 4; ++r) {
            const float* m = modelview.m;
            eye[r] = double(m[r]) * p[0] + double(m[4 + r]) * p[1] + double(m[8 + r]) * p[2] + m[12 + r];
        }
        for (int r = 0; r < 4; ++r) {
            const float* m = projection.m;
            clip[r] = m[r] * eye[0] + m[4 + r] * eye[1] + m[8 + r] * eye[2] + m[12 + r] * eye[3];
        }
        polygon.push_back({{clip[0], clip[1], clip[2], clip[3]}});
    }
    for (int plane = 0; plane < 6 && !polygon.empty(); ++plane) {
        const int axis = plane / 2;
        const double sign = plane % 2 ? -1.0 : 1.0;
        // Inside where w + sign * coordinate >= 0.
        const auto inside = [&](const Clip& c) { return c.v[3] + sign * c.v[axis]; };
        std::vector<Clip> kept;
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const Clip& a = polygon[i];
            const Clip& b = polygon[(i + 1) % polygon.size()];
            const double da = inside(a), db = inside(b);
            if (da >= 0.0) {
                kept.push_back(a);
            }
            if ((da >= 0.0) != (db >= 0.0)) {
                const double t = da / (da - db);
                Clip cut;
                for (int r = 0; r < 4; ++r) {
                    cut.v[r] = a.v[r] + t * (b.v[r] - a.v[r]);
                }
                kept.push_back(cut);
            }
        }
        polygon = kept;
    }
    return polygon;
}

bool anyTriangleInView(const Mesh& mesh, const M4& modelview, const M4& projection) {
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        if (!clipped(mesh, &mesh.indices[t], modelview, projection).empty()) {
            return true;
        }
    }
    return false;
}

class ViewVolume : public ::testing::Test {
protected:
    void SetUp() override {
        platform = Platform{};
        platform.projection = square();
        support::forgetDrawnSolid();
    }
};

// A sphere at each place, under the square view, 1 to 100 away.
TEST_F(ViewVolume, LeavesOutOnlyWhatLiesBeyondAPlane) {
    struct Case {
        std::string what;
        float x, y, z;
        bool drawn;
        float size = 1.0f;
    };
    const Case cases[] = {
        {"in the middle", 0, 0, -20, true},
        {"beyond the left edge", -23, 0, -20, false},
        {"across the left edge", -20, 0, -20, true},
        {"beyond the right edge", 23, 0, -20, false},
        {"across the right edge", 20.5f, 0, -20, true},
        {"below the bottom", 0, -23, -20, false},
        {"across the bottom", 0, -20.5f, -20, true},
        {"above the top", 0, 23, -20, false},
        {"across the top", 0, 20, -20, true},
        {"past the far plane", 0, 0, -103, false},
        {"across the far plane", 0, 0, -100, true},
        {"between the eye and the near plane", 0, 0, -0.5f, false, 0.2f},
        {"across the near plane", 0, 0, -1, true},
        {"behind the eye", 0, 0, 20, false},
        {"behind the eye and to the side", 30, -10, 20, false},
        {"around the eye, past the near plane", 0, 0, -0.5f, true},
    };
    const Mesh& sphere = support::sphereMesh(1.0, 16, 16);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform.draws.clear();
        platform.modelview = scaled(translated(identity(), c.x, c.y, c.z), c.size, c.size, c.size);
        support::drawSolid(sphere);
        ASSERT_EQ(platform.draws.size(), c.drawn ? 1u : 0u);
        EXPECT_EQ(anyTriangleInView(sphere, platform.modelview, platform.projection), c.drawn);
    }
}

// A modelview that is not affine still places the solid for the renderer.
TEST_F(ViewVolume, LeavesOutUnderAModelviewThatIsNotAffine) {
    const Mesh& sphere = support::sphereMesh(1.0, 16, 16);
    for (const float z : {20.0f, -20.0f}) {
        platform.draws.clear();
        platform.modelview = translated(identity(), 0, 0, z);
        platform.modelview.m[3] = 0.01f;
        support::drawSolid(sphere);
        const bool seen = anyTriangleInView(sphere, platform.modelview, platform.projection);
        EXPECT_EQ(seen, z < 0.0f);
        EXPECT_EQ(platform.draws.size(), seen ? 1u : 0u) << "at z " << z;
    }
}

TEST_F(ViewVolume, DrawsWhereThePlatformCannotTellThePlace) {
    const Mesh& sphere = support::sphereMesh(1.0, 16, 16);
    platform.placeKnown = false;
    platform.modelview = translated(identity(), 0, 0, 20);
    support::drawSolid(sphere);
    ASSERT_EQ(platform.draws.size(), 1u);
    EXPECT_EQ(platform.draws[0].triangles, sphere.indices.size() / 3);
}

// A saucer whose body sinks below the view while its dome still rises into
// it: the body is left out, the dome is not. At 20 away the view's bottom
// is at y -2.
TEST_F(ViewVolume, ADomeRisingIntoViewIsDrawnWhenItsBodyIsNot) {
    platform.projection = frustum(-1, 1, -0.1f, 0.1f, 1, 100);
    for (int frame = 0; frame < 3; ++frame) {
        support::forgetDrawnSolid();
        platform.draws.clear();
        const M4 at = translated(identity(), 0, -2.45f, -20);
        platform.modelview = scaled(at, 1.0f, 0.25f, 1.0f);
        support::drawSolid(support::sphereMesh(1.0, 16, 16));
        platform.modelview = scaled(translated(at, 0.0f, 0.25f, 0.0f), 1.0f, 0.75f, 1.0f);
        support::drawSolid(support::sphereMesh(0.5, 16, 16));
        ASSERT_EQ(platform.draws.size(), 1u);
        EXPECT_GT(platform.draws[0].triangles, 0u);
    }
}

// The game's shapes turned, stretched and placed anywhere around the view:
// every one left out has no triangle GL would keep, and plenty are left out.
TEST_F(ViewVolume, EverySolidLeftOutIsClippedAway) {
    const Mesh* shapes[] = {&support::sphereMesh(1.0, 16, 16), &support::cylinderMesh(1.0, 0.1, 16, 16),
                            &support::cubeMesh(1.0)};
    const M4 projections[] = {square(), frustum(-0.2f, 1.4f, -0.9f, 0.3f, 0.5f, 80)};
    std::mt19937 random(41);
    std::uniform_real_distribution<float> turn(-180.0f, 180.0f), spread(-60.0f, 60.0f), stretch(0.1f, 4.0f);
    int leftOut = 0, drawn = 0;
    for (const M4& projection : projections) {
        platform.projection = projection;
        for (const Mesh* mesh : shapes) {
            for (int view = 0; view < 300; ++view) {
                M4 m = translated(identity(), spread(random), spread(random), spread(random) - 40.0f);
                m = turnedAboutY(turnedAboutX(m, turn(random)), turn(random));
                platform.modelview = scaled(m, stretch(random), stretch(random), stretch(random));
                platform.draws.clear();
                support::forgetDrawnSolid();
                support::drawSolid(*mesh);
                if (platform.draws.empty()) {
                    ++leftOut;
                    ASSERT_FALSE(anyTriangleInView(*mesh, platform.modelview, projection)) << "view " << view;
                } else {
                    ++drawn;
                }
            }
        }
    }
    EXPECT_GT(leftOut, 300);
    EXPECT_GT(drawn, 300);
}

}  // namespace
