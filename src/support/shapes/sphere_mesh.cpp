#include "support/shapes/mesh.h"

#include <cmath>

namespace support {

namespace {

constexpr int maxVertices = 65536;  // indices are 16-bit

// Sines and cosines of `steps` equal parts of `turn` radians, worked in
// float exactly as freeglut does, so our vertices match its bit for bit.
// A negative step count goes round the other way.
struct CircleTable {
    std::vector<float> sines, cosines;
};

CircleTable circleTable(float turn, int steps) {
    const int size = std::abs(steps);
    const float angle = turn / static_cast<float>(steps);
    CircleTable table{std::vector<float>(size), std::vector<float>(size)};
    table.sines[0] = 0.0f;
    table.cosines[0] = 1.0f;
    for (int i = 1; i < size; ++i) {
        const float at = angle * static_cast<float>(i);
        table.sines[i] = static_cast<float>(std::sin(static_cast<double>(at)));
        table.cosines[i] = static_cast<float>(std::cos(static_cast<double>(at)));
    }
    return table;
}

// One band as a triangle strip, each triangle wound the way GL winds a
// strip's; the degenerate ones at the poles draw nothing and are dropped.
void addStrip(Mesh& mesh, const std::vector<int>& strip) {
    for (std::size_t k = 0; k + 2 < strip.size(); ++k) {
        const int a = strip[k % 2 == 0 ? k : k + 1];
        const int b = strip[k % 2 == 0 ? k + 1 : k];
        const int c = strip[k + 2];
        if (a != b && b != c && a != c) {
            addTriangle(mesh, a, b, c);
        }
    }
}

}  // namespace

Mesh buildSphereMesh(double radius, int slices, int stacks) {
    Mesh mesh;
    const long vertexCount = static_cast<long>(slices) * (stacks - 1) + 2;
    if (slices < 3 || stacks < 2 || vertexCount > maxVertices || !(radius > 0.0)) {
        return mesh;
    }
    const float pi = static_cast<float>(M_PI);
    const CircleTable around = circleTable(2.0f * pi, -slices);
    const CircleTable down = circleTable(pi, stacks);
    const float r = static_cast<float>(radius);
    mesh.positions.reserve(3 * vertexCount);
    mesh.normals.reserve(3 * vertexCount);

    const int top = addVertex(mesh, 0.0f, 0.0f, r, 0.0f, 0.0f, 1.0f);
    for (int i = 1; i < stacks; ++i) {
        for (int j = 0; j < slices; ++j) {
            const float x = around.cosines[j] * down.sines[i];
            const float y = around.sines[j] * down.sines[i];
            const float z = down.cosines[i];
            addVertex(mesh, x * r, y * r, z * r, x, y, z);
        }
    }
    const int bottom = addVertex(mesh, 0.0f, 0.0f, -r, 0.0f, 0.0f, -1.0f);

    // Each band is a strip from the lower ring up to the upper one, closed by
    // repeating its first pair.
    std::vector<int> strip;
    strip.reserve(2 * (slices + 1));
    for (int band = 0; band < stacks; ++band) {
        const int upperRing = 1 + (band - 1) * slices;
        const int lowerRing = 1 + band * slices;
        strip.clear();
        for (int j = 0; j <= slices; ++j) {
            const int s = j % slices;
            strip.push_back(band == stacks - 1 ? bottom : lowerRing + s);
            strip.push_back(band == 0 ? top : upperRing + s);
        }
        addStrip(mesh, strip);
    }
    return mesh;
}

}  // namespace support
