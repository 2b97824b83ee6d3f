// What a solid drawn inside another leaves out must be hidden from every
// view, and the shapes layer must only leave it out where it surely is:
// these tests draw through a stand-in platform that records each draw.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/shapes/mesh.h"
#include "shape_platform.h"

namespace {

using namespace shape_platform;
using support::Mesh;

constexpr std::size_t sphereTriangles = 480;

// A mesh's triangles by their corners' positions and normals, which a part
// renumbering its vertices keeps: a part lit otherwise than its whole would
// show.
using Corners = std::array<float, 18>;
std::multiset<Corners> trianglesOf(const Mesh& mesh) {
    std::multiset<Corners> triangles;
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        Corners corners;
        for (int k = 0; k < 3; ++k) {
            for (int axis = 0; axis < 3; ++axis) {
                corners[3 * k + axis] = mesh.positions[3 * mesh.indices[t + k] + axis];
                corners[9 + 3 * k + axis] = mesh.normals[3 * mesh.indices[t + k] + axis];
            }
        }
        triangles.insert(corners);
    }
    return triangles;
}

// Each of the part's triangles is one of the whole's, and each of its
// vertices a corner of one of them.
void expectPartOf(const Mesh& part, const Mesh& whole) {
    const std::multiset<Corners> all = trianglesOf(whole);
    for (const Corners& corners : trianglesOf(part)) {
        EXPECT_EQ(all.count(corners), 1u);
    }
    std::vector<bool> used(part.positions.size() / 3, false);
    for (const std::uint16_t index : part.indices) {
        used[index] = true;
    }
    EXPECT_EQ(std::count(used.begin(), used.end(), false), 0) << "vertices no triangle uses";
}

const Mesh& body() { return support::sphereMesh(1.0, 16, 16); }
const Mesh& dome() { return support::sphereMesh(0.5, 16, 16); }

// A saucer as the game draws one: a flattened body, then a dome standing
// half out of its top.
void drawSaucer(const M4& at) {
    platform.modelview = scaled(at, 1.0f, 0.25f, 1.0f);
    support::drawSolid(body());
    platform.modelview = scaled(translated(at, 0.0f, 0.25f, 0.0f), 1.0f, 0.75f, 1.0f);
    support::drawSolid(dome());
}

// The scene as the game sets it: 30 away, tilted by the view.
M4 scene(float tilt) { return turnedAboutX(translated(identity(), 0.0f, -5.0f, -30.0f), tilt); }

void startFrame() {
    support::forgetDrawnSolid();
    platform.draws.clear();
}

class HiddenPart : public ::testing::Test {
protected:
    void SetUp() override {
        platform = Platform{};
        support::forgetDrawnSolid();
    }
};

// Each corner of every triangle left out lies inside the body's true
// surface, which its flat faces only cut into.
TEST_F(HiddenPart, DomesAfterTheFirstLeaveOutOnlyWhatTheirBodyEncloses) {
    for (const float tilt : {0.0f, -60.0f, 30.0f}) {
        SCOPED_TRACE("tilt " + std::to_string(tilt));
        startFrame();
        for (int ship = 0; ship < 10; ++ship) {
            drawSaucer(translated(scene(tilt), -13.5f + 3.0f * ship, 10.0f - ship, 0.0f));
        }
        ASSERT_EQ(platform.draws.size(), 20u);
        std::set<std::uint32_t> domeMeshes;
        for (std::size_t i = 0; i < platform.draws.size(); i += 2) {
            EXPECT_EQ(platform.draws[i].id, body().id);
            EXPECT_EQ(platform.draws[i].triangles, sphereTriangles);
            domeMeshes.insert(platform.draws[i + 1].id);
        }
        const Drawn& later = platform.draws.back();
        ASSERT_NE(later.id, dome().id);
        EXPECT_LT(later.triangles, 340u);
        EXPECT_GT(later.triangles, 240u);
        EXPECT_LE(domeMeshes.size(), 2u) << "one part worked out serves every saucer";

        const Mesh& whole = dome();
        expectPartOf(*later.mesh, whole);
        const std::multiset<Corners> kept = trianglesOf(*later.mesh);
        for (const Corners& corners : trianglesOf(whole)) {
            if (kept.count(corners) != 0) {
                continue;
            }
            for (int k = 0; k < 3; ++k) {
                const float* p = &corners[3 * k];
                const float y = (0.25f + 0.75f * p[1]) / 0.25f;  // in the body's own frame
                EXPECT_LT(p[0] * p[0] + y * y + p[2] * p[2], 1.0f);
            }
        }
    }
}

// Where the pairing cannot be trusted the dome is drawn whole.
TEST_F(HiddenPart, DrawsTheWholeSolidWhereTheOuterMayNotHideIt) {
    struct Case {
        std::string what;
        void (*between)();      // after the body, before the dome
        M4 (*place)(int ship);  // where each saucer stands
        M4 projection = Platform{}.projection;
    };
    const auto row = [](int ship) { return translated(scene(0.0f), -13.5f + 3.0f * ship, 10.0f, 0.0f); };
    const Case cases[] = {
        {"a frame ended between", [] { support::forgetDrawnSolid(); }, row},
        {"the depth test off for the dome", [] { platform.hides = false; }, row},
        {"the projection changed", [] { platform.projection = frustum(-6, 6, -5, 5, 5, 100); }, row},
        {"the body reaching past the near plane", [] {},
         [](int ship) { return translated(identity(), 0.1f * ship, 0.0f, -5.5f); }},
        {"the eye inside the body", [] {}, [](int ship) { return translated(identity(), 0.01f * ship, 0.0f, 0.0f); },
         frustum(-0.1f, 0.1f, -0.1f, 0.1f, 0.1f, 100)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform = Platform{};
        for (int frame = 0; frame < 3; ++frame) {
            startFrame();
            for (int ship = 0; ship < 5; ++ship) {
                const M4 at = c.place(ship);
                platform.projection = c.projection;
                platform.modelview = scaled(at, 1.0f, 0.25f, 1.0f);
                platform.hides = true;
                support::drawSolid(body());
                c.between();
                platform.modelview = scaled(translated(at, 0.0f, 0.25f, 0.0f), 1.0f, 0.75f, 1.0f);
                support::drawSolid(dome());
            }
            ASSERT_EQ(platform.draws.size(), 10u);
            for (const Drawn& drawn : platform.draws) {
                EXPECT_EQ(drawn.triangles, sphereTriangles);
            }
        }
    }
}

// A shot leaving its saucer passes through the body at a new place each
// frame: nothing is worked out for it, and it is drawn whole.
TEST_F(HiddenPart, AShapePassingThroughIsDrawnWhole) {
    const Mesh& shot = support::cylinderMesh(1.0, 0.1, 16, 16);
    for (int frame = 0; frame < 20; ++frame) {
        startFrame();
        const M4 at = translated(scene(0.0f), 0.0f, 10.0f, 0.0f);
        platform.modelview = scaled(at, 1.0f, 0.25f, 1.0f);
        support::drawSolid(body());
        platform.modelview = translated(at, 0.0f, -0.05f * frame, 0.0f);
        support::drawSolid(shot);
        EXPECT_EQ(platform.draws.back().id, shot.id);
        EXPECT_EQ(platform.draws.back().triangles, shot.indices.size() / 3);
    }
}

// A renderer keeps a copy of every mesh it is given, so however many
// pairings come and go only a few meshes are ever made.
TEST_F(HiddenPart, MakesFewMeshesHoweverManyPairingsCome) {
    std::set<std::uint32_t> ids;
    for (int size = 0; size < 40; ++size) {
        for (int frame = 0; frame < 3; ++frame) {
            startFrame();
            for (int ship = 0; ship < 3; ++ship) {
                const M4 at = translated(scene(0.0f), 3.0f * ship, 0.0f, 0.0f);
                platform.modelview = at;
                support::drawSolid(body());
                platform.modelview = scaled(at, 0.3f + 0.01f * size, 0.3f, 0.3f);
                support::drawSolid(dome());
            }
            for (const Drawn& drawn : platform.draws) {
                ids.insert(drawn.id);
            }
        }
    }
    EXPECT_LE(ids.size(), 2u + 8u);
    EXPECT_GT(ids.size(), 2u) << "the small domes wholly inside were left out";
}

TEST(VisiblePart, LeavesOutWhatLiesWhollyInside) {
    const Mesh cube = support::buildCubeMesh(2.0);  // from -1 to 1
    const Mesh sphere = support::buildSphereMesh(0.5, 16, 16);
    struct Case {
        std::string what;
        M4 place;
        std::size_t keptAtMost, keptAtLeast;
    };
    const Case cases[] = {
        {"wholly inside", identity(), 0, 0},
        {"wholly outside", translated(identity(), 3.0f, 0.0f, 0.0f), sphereTriangles, sphereTriangles},
        {"half out of a face", translated(identity(), 1.0f, 0.0f, 0.0f), 330, 240},
        {"touching every face from inside", scaled(identity(), 2.0f, 2.0f, 2.0f), 80, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const support::VisiblePart part = support::visiblePart(sphere, cube, c.place.m, 1e-4f);
        const std::size_t kept = part.mesh.indices.size() / 3;
        EXPECT_LE(kept, c.keptAtMost);
        EXPECT_GE(kept, c.keptAtLeast);
        expectPartOf(part.mesh, sphere);
        if (kept < sphereTriangles) {
            EXPECT_GE(part.slack, 1e-4f);
        }
    }
    // Half out of the +x face: a triangle is left out just when every corner
    // is inside the face by the margin.
    const M4 half = translated(identity(), 1.0f, 0.0f, 0.0f);
    const support::VisiblePart part = support::visiblePart(sphere, cube, half.m, 1e-4f);
    std::size_t inside = 0;
    for (std::size_t t = 0; t < sphere.indices.size(); t += 3) {
        bool all = true;
        for (int k = 0; k < 3; ++k) {
            all = all && sphere.positions[3 * sphere.indices[t + k]] + 1.0f <= 1.0f - 1e-4f;
        }
        inside += all;
    }
    EXPECT_EQ(part.mesh.indices.size() / 3, sphereTriangles - inside);
}

TEST(VisiblePart, NothingIsLeftOutOfItsOwnSurfaceOrOfWhatEnclosesNothing) {
    const Mesh sphere = support::buildSphereMesh(0.5, 16, 16);
    EXPECT_EQ(support::visiblePart(sphere, sphere, identity().m, 1e-4f).mesh.indices, sphere.indices);
    Mesh flat = support::buildCubeMesh(1.0);
    flat.indices.resize(3 * 3);  // three faces' worth: no closed solid
    EXPECT_EQ(support::visiblePart(sphere, Mesh{}, identity().m, 1e-4f).mesh.indices, sphere.indices);
    EXPECT_EQ(support::visiblePart(sphere, flat, identity().m, 1e-4f).mesh.indices, sphere.indices);
}

}  // namespace
