// A draw may stop short of the triangles that face away from the eye only
// where the renderer would surely cull them: these tests check each one left
// out against the screen, as GL decides what faces away.
#include <cmath>
#include <cstring>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shape_platform.h"
#include "support/shapes/mesh.h"

namespace {

using namespace shape_platform;
using support::Mesh;
using support::MeshPart;

support::DrawPlace placeOf(const M4& modelview, const M4& projection, bool cullsBack = true) {
    support::DrawPlace place{};
    std::memcpy(place.modelview, modelview.m, sizeof place.modelview);
    std::memcpy(place.projection, projection.m, sizeof place.projection);
    place.hides = true;
    place.cullsBack = cullsBack;
    return place;
}

// Twice the triangle's signed area on the screen, counter-clockwise
// positive, as GL finds it before culling; where a corner lies behind the
// eye, its facing seen from the eye instead, which is what GL's clipped
// polygon shows.
double screenFacing(const Mesh& mesh, const std::uint16_t* corners, const M4& modelview, const M4& projection) {
    double eye[3][4], clip[3][4];
    bool allInFront = true;
    for (int k = 0; k < 3; ++k) {
        const float* p = &mesh.positions[3 * corners[k]];
        for (int r = 0; r < 4; ++r) {
            const float* m = modelview.m;
            eye[k][r] = double(m[r]) * p[0] + double(m[4 + r]) * p[1] + double(m[8 + r]) * p[2] + m[12 + r];
        }
        for (int r = 0; r < 4; ++r) {
            const float* m = projection.m;
            clip[k][r] = m[r] * eye[k][0] + m[4 + r] * eye[k][1] + m[8 + r] * eye[k][2] + m[12 + r] * eye[k][3];
        }
        allInFront = allInFront && clip[k][3] > 0.0;
    }
    if (allInFront) {
        double x[3], y[3];
        for (int k = 0; k < 3; ++k) {
            x[k] = clip[k][0] / clip[k][3];
            y[k] = clip[k][1] / clip[k][3];
        }
        return (x[1] - x[0]) * (y[2] - y[0]) - (x[2] - x[0]) * (y[1] - y[0]);
    }
    const double u[3] = {eye[1][0] - eye[0][0], eye[1][1] - eye[0][1], eye[1][2] - eye[0][2]};
    const double v[3] = {eye[2][0] - eye[0][0], eye[2][1] - eye[0][1], eye[2][2] - eye[0][2]};
    const double n[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
    return -(n[0] * eye[0][0] + n[1] * eye[0][1] + n[2] * eye[0][2]);
}

struct Shape {
    std::string what;
    const Mesh* mesh;
};

std::vector<Shape> shapes() {
    return {{"body sphere", &support::sphereMesh(1.0, 16, 16)},
            {"dome sphere", &support::sphereMesh(0.5, 16, 16)},
            {"bolt cylinder", &support::cylinderMesh(1.0, 0.1, 16, 16)},
            {"cube", &support::cubeMesh(1.0)}};
}

// Views from every side at every distance, stretched as the saucers are,
// under the game's projection and an off-centre one.
M4 randomView(std::mt19937& random) {
    std::uniform_real_distribution<float> turn(-180.0f, 180.0f), away(1.2f, 60.0f), side(-8.0f, 8.0f),
        stretch(0.25f, 2.0f);
    M4 m = translated(identity(), side(random), side(random), -away(random));
    m = turnedAboutY(turnedAboutX(m, turn(random)), turn(random));
    return scaled(m, stretch(random), stretch(random), stretch(random));
}

TEST(FacingPart, LeavesOutOnlyTrianglesTheScreenShowsFacingAway) {
    const M4 projections[] = {frustum(-1, 1, -0.5f, 0.5f, 1, 100), frustum(-0.2f, 1.4f, -0.9f, 0.3f, 0.5f, 80)};
    std::mt19937 random(29);
    for (const Shape& shape : shapes()) {
        SCOPED_TRACE(shape.what);
        const Mesh& mesh = *shape.mesh;
        const std::size_t triangles = mesh.indices.size() / 3;
        std::size_t drawn = 0, leftOut = 0, views = 0;
        for (const M4& projection : projections) {
            for (int view = 0; view < 400; ++view) {
                const M4 modelview = randomView(random);
                const MeshPart part = support::facingPart(mesh, placeOf(modelview, projection));
                ASSERT_GE(part.order, 0);
                ASSERT_LE(static_cast<std::size_t>(part.triangles), triangles);
                const std::uint16_t* order = &mesh.facingIndices[part.order * mesh.indices.size()];
                for (std::size_t t = part.triangles; t < triangles; ++t) {
                    ASSERT_LT(screenFacing(mesh, &order[3 * t], modelview, projection), 0.0)
                        << "view " << view << ", triangle " << t << " of order " << part.order << " faces the eye";
                }
                drawn += part.triangles;
                leftOut += triangles - part.triangles;
                ++views;
            }
        }
        // Seen from outside, about half of a solid faces away.
        EXPECT_GT(leftOut, drawn / 4) << "over " << views << " views";
    }
}

// Each facing order holds every triangle of the mesh once, as it winds.
TEST(FacingPart, EachOrderHoldsEveryTriangle) {
    for (const Shape& shape : shapes()) {
        SCOPED_TRACE(shape.what);
        const Mesh& mesh = *shape.mesh;
        const std::size_t size = mesh.indices.size();
        ASSERT_GT(mesh.facingIndices.size(), 0u);
        ASSERT_EQ(mesh.facingIndices.size() % size, 0u);
        std::multiset<std::vector<int>> whole;
        for (std::size_t t = 0; t < size; t += 3) {
            whole.insert({mesh.indices[t], mesh.indices[t + 1], mesh.indices[t + 2]});
        }
        for (std::size_t first = 0; first < mesh.facingIndices.size(); first += size) {
            std::multiset<std::vector<int>> order;
            for (std::size_t t = first; t < first + size; t += 3) {
                order.insert({mesh.facingIndices[t], mesh.facingIndices[t + 1], mesh.facingIndices[t + 2]});
            }
            EXPECT_EQ(order, whole) << "order from " << first;
        }
    }
}

// Where the screen's facing does not follow from the eye's place, or back
// faces are not culled, the whole mesh is drawn.
TEST(FacingPart, DrawsTheWholeMeshWhereFacingAwayIsNotSure) {
    const Mesh& sphere = support::sphereMesh(1.0, 16, 16);
    const M4 away = translated(identity(), 0.0f, 0.0f, -20.0f);
    const M4 game = frustum(-1, 1, -0.5f, 0.5f, 1, 100);
    M4 ortho = identity();
    ortho.m[0] = 0.1f;
    ortho.m[5] = 0.1f;
    ortho.m[10] = -0.02f;
    ortho.m[14] = -1.0f;
    M4 leaning = away;
    leaning.m[3] = 0.01f;
    Mesh offCentre = support::buildSphereMesh(1.0, 16, 16);
    for (std::size_t i = 0; i < offCentre.positions.size(); i += 3) {
        offCentre.positions[i] += 3.0f;
    }
    support::addFacingOrders(offCentre);
    struct Case {
        std::string what;
        const Mesh* mesh;
        support::DrawPlace place;
    };
    const Case cases[] = {
        {"back faces not culled", &sphere, placeOf(away, game, false)},
        {"a parallel projection", &sphere, placeOf(away, ortho)},
        {"a mirrored modelview", &sphere, placeOf(scaled(away, -1.0f, 1.0f, 1.0f), game)},
        {"a modelview that is not affine", &sphere, placeOf(leaning, game)},
        {"the eye at the mesh's origin", &sphere, placeOf(identity(), game)},
        {"a mesh whose origin is outside it", &offCentre, placeOf(away, game)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MeshPart part = support::facingPart(*c.mesh, c.place);
        EXPECT_EQ(part.order, support::wholeMesh.order);
    }
    EXPECT_TRUE(offCentre.facingIndices.empty());
}

// The game's saucers through drawSolid: bodies and the domes' parts left to
// see both stop short, by about the half that faces away.
TEST(FacingPart, SaucersDrawAboutTheHalfThatFacesTheEye) {
    platform = Platform{};
    platform.cullsBack = true;
    platform.projection = frustum(-1, 1, -0.5f, 0.5f, 1, 100);
    const Mesh& body = support::sphereMesh(1.0, 16, 16);
    const Mesh& dome = support::sphereMesh(0.5, 16, 16);
    for (int frame = 0; frame < 3; ++frame) {
        support::forgetDrawnSolid();
        platform.draws.clear();
        for (int ship = 0; ship < 10; ++ship) {
            const M4 at = translated(turnedAboutX(translated(identity(), 0.0f, -5.0f, -30.0f), -20.0f),
                                     -13.5f + 3.0f * ship, 10.0f - ship, 0.0f);
            platform.modelview = scaled(at, 1.0f, 0.25f, 1.0f);
            support::drawSolid(body);
            platform.modelview = scaled(translated(at, 0.0f, 0.25f, 0.0f), 1.0f, 0.75f, 1.0f);
            support::drawSolid(dome);
        }
    }
    ASSERT_EQ(platform.draws.size(), 20u);
    const Drawn& lastBody = platform.draws[18];
    const Drawn& lastDome = platform.draws[19];
    EXPECT_EQ(lastBody.id, body.id);
    EXPECT_GE(lastBody.part.order, 0);
    EXPECT_LT(lastBody.triangles, 480u * 3 / 4);
    EXPECT_GT(lastBody.triangles, 480u / 3);
    EXPECT_NE(lastDome.id, dome.id) << "the dome's part left to see";
    EXPECT_GE(lastDome.part.order, 0);
    EXPECT_LT(lastDome.triangles, lastDome.mesh->indices.size() / 3);
}

}  // namespace
