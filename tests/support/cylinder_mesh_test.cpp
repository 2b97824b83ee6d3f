/*
 * Checks the generated cylinder as geometry, with no renderer: its vertex counts, extent, normals,
 * winding and closedness, and which requests yield an empty mesh. Small helpers turn the flat
 * position and normal arrays into points, reached either by vertex or by corner of the triangle
 * list. Several tests repeat their checks over a table of shapes that differ in proportions,
 * slices and stacks.
 */
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include <gtest/gtest.h>

#include "support/shapes/mesh.h"

namespace {

using support::Mesh;
using support::buildCylinderMesh;

struct P {
    float x, y, z;
};

// Each vertex takes three floats in a row, so vertex 5 is read from elements 15, 16 and 17. The
// index is not checked here.
P at(const std::vector<float>& v, std::size_t vertex) { return {v[3 * vertex], v[3 * vertex + 1], v[3 * vertex + 2]}; }

// The position and normal of the n-th corner of the triangle list.
P corner(const Mesh& mesh, std::size_t n) { return at(mesh.positions, mesh.indices.at(n)); }
P cornerNormal(const Mesh& mesh, std::size_t n) { return at(mesh.normals, mesh.indices.at(n)); }
P sub(P a, P b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
// Right-handed: x cross y gives z. The winding test relies on this sign.
P cross(P a, P b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
float dot(P a, P b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

struct Shape {
    double length, radius;
    int slices, stacks;
};

// The second row has three slices and one stack, while the third has an odd number of slices, so
// no vertex has another straight across from it.
const Shape shapes[] = {{0.5, 0.05, 16, 16}, {2.0, 1.0, 3, 1}, {1.0, 0.25, 7, 2}};

// Two rims shared by the side, and a centre and a rim of its own per cap.
TEST(CylinderMesh, SharesSideVerticesAndKeepsCapsApart) {
    const Mesh mesh = buildCylinderMesh(0.5, 0.05, 16, 16);
    // With 16 slices that is 32 side vertices and 17 for each cap, 66 in all. The triangles come
    // to 32 on the side and 16 on each cap, 64 in all.
    EXPECT_EQ(mesh.positions.size() / 3, 2u * 16 + 2 * 17);
    EXPECT_EQ(mesh.indices.size() / 3, 2u * 16 + 2 * 16);
}

// The side's normal is the same all along its length, so more stacks would
// add triangles and nothing to the picture: every request gives one band.
TEST(CylinderMesh, StacksAddNoTriangles) {
    const Mesh one = buildCylinderMesh(0.5, 0.05, 16, 1);
    for (const int stacks : {2, 3, 16, 200}) {
        SCOPED_TRACE(stacks);
        const Mesh mesh = buildCylinderMesh(0.5, 0.05, 16, stacks);
        EXPECT_EQ(mesh.positions, one.positions);
        EXPECT_EQ(mesh.normals, one.normals);
        EXPECT_EQ(mesh.indices, one.indices);
    }
    // The side's triangles, those with level normals, reach from end to end.
    for (std::size_t t = 0; t < one.indices.size(); t += 3) {
        // A cap's normal points along y, so a nonzero y marks a cap triangle. One corner is enough
        // to decide, as the side and the caps share no vertices.
        if (cornerNormal(one, t).y != 0.0f) {
            continue;
        }
        float low = 1e9f, high = -1e9f;
        for (std::size_t k = t; k < t + 3; ++k) {
            low = std::min(low, corner(one, k).y);
            high = std::max(high, corner(one, k).y);
        }
        EXPECT_FLOAT_EQ(low, -0.25f);
        EXPECT_FLOAT_EQ(high, 0.25f);
    }
}

TEST(CylinderMesh, SpansTheLengthAlongYAndTheRadiusAround) {
    for (const Shape& s : shapes) {
        SCOPED_TRACE(s.slices);
        const Mesh mesh = buildCylinderMesh(s.length, s.radius, s.slices, s.stacks);
        // Without vertices the loop would leave the starting values in place and the comparisons
        // below would say nothing useful.
        ASSERT_FALSE(mesh.positions.empty());
        float minY = 1e9f, maxY = -1e9f, maxR = 0.0f;
        for (std::size_t i = 0; i < mesh.positions.size() / 3; ++i) {
            const P p = at(mesh.positions, i);
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
            // The cap centres lie on the axis and give 0, so only the largest distance is compared
            // with the radius.
            maxR = std::max(maxR, std::hypot(p.x, p.z));
        }
        EXPECT_FLOAT_EQ(minY, static_cast<float>(-s.length / 2));
        EXPECT_FLOAT_EQ(maxY, static_cast<float>(s.length / 2));
        EXPECT_FLOAT_EQ(maxR, static_cast<float>(s.radius));
    }
}

TEST(CylinderMesh, NormalsAreUnitOutwardAndTrianglesFaceThem) {
    for (const Shape& s : shapes) {
        SCOPED_TRACE(s.slices);
        const Mesh mesh = buildCylinderMesh(s.length, s.radius, s.slices, s.stacks);
        ASSERT_EQ(mesh.positions.size(), mesh.normals.size());
        ASSERT_EQ(mesh.indices.size() % 3, 0u);
        const std::size_t vertices = mesh.positions.size() / 3;
        // Checked before any lookup, since at() would read past the arrays on a bad index.
        for (const auto index : mesh.indices) {
            ASSERT_LT(index, vertices);
        }
        for (std::size_t i = 0; i < vertices; ++i) {
            // The mesh is centred on the origin, so a position also serves as an outward
            // direction. For length 0.5 and radius 0.05 the product is 0.25 on a cap and 0.05 on
            // the side.
            const P n = at(mesh.normals, i);
            const P p = at(mesh.positions, i);
            EXPECT_NEAR(std::sqrt(dot(n, n)), 1.0f, 1e-6f);
            // Outward: away from the axis on the side, away from the centre on a cap.
            EXPECT_GT(dot(n, p), 0.0f);
        }
        for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
            const P a = corner(mesh, t), b = corner(mesh, t + 1), c = corner(mesh, t + 2);
            // The cross product points to the side from which the corners run counter-clockwise,
            // so a positive product with the normal means that the front faces outwards.
            const P face = cross(sub(b, a), sub(c, a));
            const P n = cornerNormal(mesh, t);
            EXPECT_GT(dot(face, n), 0.0f) << "triangle " << t / 3 << " is wound against its normal";
        }
    }
}

// Closed: every edge is shared by exactly two triangles, once in each direction.
TEST(CylinderMesh, IsClosed) {
    for (const Shape& s : shapes) {
        SCOPED_TRACE(s.slices);
        const Mesh mesh = buildCylinderMesh(s.length, s.radius, s.slices, s.stacks);
        using Key = std::tuple<float, float, float>;
        // Keyed by position, not by index: the side and the caps have separate vertices at each
        // rim, and by index every rim would look open. The shared positions must therefore be
        // exactly equal floats.
        std::map<std::pair<Key, Key>, int> edges;
        for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
            for (int e = 0; e < 3; ++e) {
                const P a = corner(mesh, t + e);
                // The remainder closes the loop, giving the edges 0-1, 1-2 and 2-0.
                const P b = corner(mesh, t + (e + 1) % 3);
                ++edges[{Key{a.x, a.y, a.z}, Key{b.x, b.y, b.z}}];
            }
        }
        for (const auto& [edge, uses] : edges) {
            // A second use in the same direction would mean a doubled triangle or a neighbour
            // wound the wrong way.
            EXPECT_EQ(uses, 1);
            const auto reverse = edges.find({edge.second, edge.first});
            EXPECT_TRUE(reverse != edges.end() && reverse->second == 1) << "open edge";
        }
    }
}

TEST(CylinderMesh, DegenerateRequestsGiveNothing) {
    // Each of these four spoils a single argument: too few slices, no stacks, no length, and a
    // negative radius.
    EXPECT_TRUE(buildCylinderMesh(0.5, 0.05, 2, 16).positions.empty());
    EXPECT_TRUE(buildCylinderMesh(0.5, 0.05, 16, 0).positions.empty());
    EXPECT_TRUE(buildCylinderMesh(0.0, 0.05, 16, 16).positions.empty());
    EXPECT_TRUE(buildCylinderMesh(0.5, -1.0, 16, 16).positions.empty());
    // 20000 slices need 2 * 20000 + 2 * 20001 = 80002 vertices, and 16 bits can number only 65536.
    // The next request needs just 4002, because its 1000 stacks are drawn as one band.
    EXPECT_TRUE(buildCylinderMesh(0.5, 0.05, 20000, 1).indices.empty()) << "too many for 16-bit indices";
    EXPECT_FALSE(buildCylinderMesh(0.5, 0.05, 1000, 1000).indices.empty()) << "the stacks cost no vertices";
}

}  // namespace
