// The sphere and cube must be closed, lit outward and exactly as large as
// freeglut's, since the game's pictures were made with those.
#include <cmath>
#include <map>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "support/shapes/mesh.h"

namespace {

using support::Mesh;

struct P {
    float x, y, z;
};

P at(const std::vector<float>& v, std::size_t vertex) { return {v[3 * vertex], v[3 * vertex + 1], v[3 * vertex + 2]}; }
P corner(const Mesh& mesh, std::size_t n) { return at(mesh.positions, mesh.indices.at(n)); }
P sub(P a, P b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
P cross(P a, P b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
float dot(P a, P b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

struct Shape {
    std::string name;
    Mesh mesh;
    float extent;  // the largest |x|, |y| and |z| of any vertex
};

std::vector<Shape> shapes() {
    return {
        {"sphere 1", support::buildSphereMesh(1.0, 16, 16), 1.0f},
        {"sphere 0.25", support::buildSphereMesh(0.25, 16, 16), 0.25f},
        {"sphere 0.5, 6 by 4", support::buildSphereMesh(0.5, 6, 4), 0.5f},
        {"cube 1", support::buildCubeMesh(1.0), 0.5f},
        {"cube 3", support::buildCubeMesh(3.0), 1.5f},
    };
}

TEST(ShapeMesh, HasFreeglutsVertexAndTriangleCounts) {
    // A sphere: two poles and a ring per inner stack; a triangle per slice at
    // each pole and two per slice on every other band.
    const Mesh sphere = support::buildSphereMesh(1.0, 16, 16);
    EXPECT_EQ(sphere.positions.size() / 3, 16u * 15 + 2);
    EXPECT_EQ(sphere.indices.size() / 3, 2u * 16 + 2u * 16 * 14);
    const Mesh cube = support::buildCubeMesh(1.0);
    EXPECT_EQ(cube.positions.size() / 3, 24u);
    EXPECT_EQ(cube.indices.size() / 3, 12u);
}

TEST(ShapeMesh, SpheresKeepTheirPolesOnZAndGoRoundClockwiseFromAbove) {
    const Mesh sphere = support::buildSphereMesh(0.5, 16, 16);
    const P top = at(sphere.positions, 0);
    const P bottom = at(sphere.positions, sphere.positions.size() / 3 - 1);
    EXPECT_FLOAT_EQ(top.z, 0.5f);
    EXPECT_FLOAT_EQ(bottom.z, -0.5f);
    // The first ring starts on +x and turns toward -y, as freeglut's does.
    const P first = at(sphere.positions, 1);
    const P second = at(sphere.positions, 2);
    EXPECT_GT(first.x, 0.0f);
    EXPECT_EQ(first.y, 0.0f);
    EXPECT_LT(second.y, 0.0f);
}

TEST(ShapeMesh, FillsItsExtentExactly) {
    for (const Shape& s : shapes()) {
        SCOPED_TRACE(s.name);
        ASSERT_FALSE(s.mesh.positions.empty());
        float largest[3] = {0.0f, 0.0f, 0.0f};
        for (std::size_t i = 0; i < s.mesh.positions.size(); ++i) {
            float& axis = largest[i % 3];
            axis = std::max(axis, std::fabs(s.mesh.positions[i]));
            EXPECT_LE(std::fabs(s.mesh.positions[i]), s.extent);
        }
        // Along y a sphere reaches its radius only where a slice falls on it.
        EXPECT_FLOAT_EQ(largest[0], s.extent);
        EXPECT_FLOAT_EQ(largest[2], s.extent);
    }
}

TEST(ShapeMesh, NormalsAreUnitOutwardAndTrianglesFaceThem) {
    for (const Shape& s : shapes()) {
        SCOPED_TRACE(s.name);
        const Mesh& mesh = s.mesh;
        ASSERT_EQ(mesh.positions.size(), mesh.normals.size());
        ASSERT_EQ(mesh.indices.size() % 3, 0u);
        const std::size_t vertices = mesh.positions.size() / 3;
        for (const auto index : mesh.indices) {
            ASSERT_LT(index, vertices);
        }
        for (std::size_t i = 0; i < vertices; ++i) {
            const P n = at(mesh.normals, i);
            EXPECT_NEAR(std::sqrt(dot(n, n)), 1.0f, 1e-6f);
            EXPECT_GT(dot(n, at(mesh.positions, i)), 0.0f);
        }
        for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
            const P a = corner(mesh, t), b = corner(mesh, t + 1), c = corner(mesh, t + 2);
            const P face = cross(sub(b, a), sub(c, a));
            EXPECT_GT(std::sqrt(dot(face, face)), 0.0f) << "triangle " << t / 3 << " is degenerate";
            EXPECT_GT(dot(face, at(mesh.normals, mesh.indices[t])), 0.0f)
                << "triangle " << t / 3 << " is wound against its normal";
        }
    }
}

// Closed: every edge is shared by exactly two triangles, once in each direction.
TEST(ShapeMesh, IsClosed) {
    for (const Shape& s : shapes()) {
        SCOPED_TRACE(s.name);
        using Key = std::tuple<float, float, float>;
        std::map<std::pair<Key, Key>, int> edges;
        for (std::size_t t = 0; t < s.mesh.indices.size(); t += 3) {
            for (int e = 0; e < 3; ++e) {
                const P a = corner(s.mesh, t + e);
                const P b = corner(s.mesh, t + (e + 1) % 3);
                ++edges[{Key{a.x, a.y, a.z}, Key{b.x, b.y, b.z}}];
            }
        }
        for (const auto& [edge, uses] : edges) {
            EXPECT_EQ(uses, 1);
            const auto reverse = edges.find({edge.second, edge.first});
            EXPECT_TRUE(reverse != edges.end() && reverse->second == 1) << "open edge";
        }
    }
}

TEST(ShapeMesh, DegenerateRequestsGiveNothing) {
    EXPECT_TRUE(support::buildSphereMesh(1.0, 2, 16).indices.empty());
    EXPECT_TRUE(support::buildSphereMesh(1.0, 16, 1).indices.empty());
    EXPECT_TRUE(support::buildSphereMesh(0.0, 16, 16).indices.empty());
    EXPECT_TRUE(support::buildSphereMesh(1.0, 300, 300).indices.empty()) << "too many for 16-bit indices";
    EXPECT_TRUE(support::buildCubeMesh(0.0).indices.empty());
    EXPECT_TRUE(support::buildCubeMesh(-1.0).indices.empty());
}

}  // namespace
