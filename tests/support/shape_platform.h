// A stand-in platform for the shapes layer: it keeps the transforms and
// state that a draw would be made under, and records each draw.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "support/shapes/mesh.h"

namespace shape_platform {

struct M4 {
    float m[16];
};

inline M4 identity() { return {{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}}; }

inline M4 times(const M4& a, const M4& b) {
    M4 out{};
    for (int col = 0; col < 4; ++col) {
        for (int r = 0; r < 4; ++r) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) {
                sum += a.m[4 * k + r] * b.m[4 * col + k];
            }
            out.m[4 * col + r] = sum;
        }
    }
    return out;
}

inline M4 translated(const M4& a, float x, float y, float z) {
    M4 t = identity();
    t.m[12] = x;
    t.m[13] = y;
    t.m[14] = z;
    return times(a, t);
}

inline M4 scaled(const M4& a, float x, float y, float z) {
    M4 s = identity();
    s.m[0] = x;
    s.m[5] = y;
    s.m[10] = z;
    return times(a, s);
}

inline M4 turnedAboutX(const M4& a, float degrees) {
    const float r = degrees * 3.14159265f / 180.0f;
    M4 t = identity();
    t.m[5] = std::cos(r);
    t.m[6] = std::sin(r);
    t.m[9] = -std::sin(r);
    t.m[10] = std::cos(r);
    return times(a, t);
}

inline M4 turnedAboutY(const M4& a, float degrees) {
    const float r = degrees * 3.14159265f / 180.0f;
    M4 t = identity();
    t.m[0] = std::cos(r);
    t.m[2] = -std::sin(r);
    t.m[8] = std::sin(r);
    t.m[10] = std::cos(r);
    return times(a, t);
}

// As glFrustum makes it.
inline M4 frustum(float l, float r, float b, float t, float n, float f) {
    M4 p{};
    p.m[0] = 2 * n / (r - l);
    p.m[5] = 2 * n / (t - b);
    p.m[8] = (r + l) / (r - l);
    p.m[9] = (t + b) / (t - b);
    p.m[10] = -(f + n) / (f - n);
    p.m[11] = -1;
    p.m[14] = -2 * f * n / (f - n);
    return p;
}

struct Drawn {
    std::uint32_t id;
    std::size_t triangles;
    const support::Mesh* mesh;
    support::MeshPart part;
};

// Back faces are not culled unless a test says so: then every triangle
// of a mesh is drawn, as the hidden-part tests count them. The view holds
// the game's field at 30 away.
struct Platform {
    M4 modelview = identity();
    M4 projection = frustum(-5, 5, -5, 5, 5, 100);
    bool hides = true;
    bool cullsBack = false;
    bool placeKnown = true;
    std::vector<Drawn> draws;
};

extern Platform platform;

}  // namespace shape_platform
