#include "support/shapes/mesh.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace support {

namespace {

// Spread evenly over the sphere: any eye direction lies within 27 degrees
// of one of them.
constexpr int facingDirections = 32;
// How far past the edge-on a triangle must face away to be left out: well
// above the rounding of the transforms and of the renderer's own test.
constexpr double facingMargin = 1e-2;  // radians

struct Direction {
    double x, y, z;
};

const Direction* directions() {
    static Direction table[facingDirections];
    static bool made = false;
    if (!made) {
        const double turn = M_PI * (3.0 - std::sqrt(5.0));
        for (int k = 0; k < facingDirections; ++k) {
            const double z = 1.0 - 2.0 * (k + 0.5) / facingDirections;
            const double r = std::sqrt(1.0 - z * z);
            table[k] = {r * std::cos(turn * k), r * std::sin(turn * k), z};
        }
        made = true;
    }
    return table;
}

// The eye in the mesh's own coordinates, from an affine modelview whose
// linear part keeps the winding (a positive determinant).
bool eyeInMesh(const float m[16], Direction& eye) {
    if (m[3] != 0.0f || m[7] != 0.0f || m[11] != 0.0f || m[15] != 1.0f) {
        return false;
    }
    const double a = m[0], b = m[4], c = m[8], d = m[1], e = m[5], f = m[9], g = m[2], h = m[6], i = m[10];
    const double det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
    if (!(det > 1e-12)) {
        return false;
    }
    // eye = -inverse(linear) * translation
    const double tx = m[12], ty = m[13], tz = m[14];
    eye.x = -((e * i - f * h) * tx + (c * h - b * i) * ty + (b * f - c * e) * tz) / det;
    eye.y = -((f * g - d * i) * tx + (a * i - c * g) * ty + (c * d - a * f) * tz) / det;
    eye.z = -((d * h - e * g) * tx + (b * g - a * h) * ty + (a * e - b * d) * tz) / det;
    return true;
}

// As glFrustum and gluPerspective make it: seen from the eye at the origin,
// counter-clockwise on the screen is counter-clockwise in the eye's space.
bool isPerspective(const float p[16]) {
    return p[1] == 0.0f && p[2] == 0.0f && p[3] == 0.0f && p[4] == 0.0f && p[6] == 0.0f && p[7] == 0.0f &&
           p[12] == 0.0f && p[13] == 0.0f && p[15] == 0.0f && p[11] == -1.0f && p[0] > 0.0f && p[5] > 0.0f;
}

}  // namespace

void addFacingOrders(Mesh& mesh) {
    mesh.facingIndices.clear();
    mesh.facingCosines.clear();
    mesh.nearestFace = 0.0f;
    const std::size_t triangles = mesh.indices.size() / 3;
    if (triangles == 0) {
        return;
    }
    std::vector<Direction> normals(triangles);
    double nearest = INFINITY;
    for (std::size_t t = 0; t < triangles; ++t) {
        const FacePlane plane = facePlane(mesh, t);
        normals[t] = {plane.nx, plane.ny, plane.nz};
        // A triangle with no area draws nothing either way; its zero normal
        // gives it a place among those always drawn.
        if (plane.nx != 0.0 || plane.ny != 0.0 || plane.nz != 0.0) {
            nearest = std::min(nearest, plane.d);
        }
    }
    // Only a solid with its origin inside every face's plane.
    if (!(nearest > 0.0)) {
        return;
    }
    mesh.nearestFace = static_cast<float>(nearest);
    mesh.facingIndices.reserve(facingDirections * mesh.indices.size());
    mesh.facingCosines.reserve(facingDirections * triangles);
    std::vector<double> cosines(triangles);
    std::vector<std::size_t> order(triangles);
    for (int k = 0; k < facingDirections; ++k) {
        const Direction& a = directions()[k];
        for (std::size_t t = 0; t < triangles; ++t) {
            const Direction& n = normals[t];
            const bool flat = n.x == 0.0 && n.y == 0.0 && n.z == 0.0;
            cosines[t] = flat ? 1.0 : n.x * a.x + n.y * a.y + n.z * a.z;
        }
        std::iota(order.begin(), order.end(), std::size_t{0});
        std::stable_sort(order.begin(), order.end(), [&](std::size_t l, std::size_t r) { return cosines[l] > cosines[r]; });
        for (const std::size_t t : order) {
            mesh.facingIndices.insert(mesh.facingIndices.end(), &mesh.indices[3 * t], &mesh.indices[3 * t] + 3);
            mesh.facingCosines.push_back(static_cast<float>(cosines[t]));
        }
    }
}

// A triangle whose normal lies more than alpha + delta from the eye's
// direction, where alpha is the widest angle at which a face's plane can
// still have the eye outside it and delta the angle from the eye's
// direction to the order's, has the eye inside its plane: it faces away.
MeshPart facingPart(const Mesh& mesh, const DrawPlace& place) {
    const std::size_t triangles = mesh.indices.size() / 3;
    if (mesh.facingCosines.size() != facingDirections * triangles || !place.cullsBack ||
        !isPerspective(place.projection)) {
        return wholeMesh;
    }
    Direction eye;
    if (!eyeInMesh(place.modelview, eye)) {
        return wholeMesh;
    }
    const double distance = std::sqrt(eye.x * eye.x + eye.y * eye.y + eye.z * eye.z);
    if (!(distance > 0.0)) {
        return wholeMesh;
    }
    int nearestOrder = 0;
    double best = -2.0;
    for (int k = 0; k < facingDirections; ++k) {
        const Direction& a = directions()[k];
        const double along = (a.x * eye.x + a.y * eye.y + a.z * eye.z) / distance;
        if (along > best) {
            best = along;
            nearestOrder = k;
        }
    }
    const double alpha = std::acos(std::min(1.0, mesh.nearestFace / distance));
    const double delta = std::acos(std::max(-1.0, std::min(1.0, best)));
    const double widest = alpha + delta + facingMargin;
    if (widest >= M_PI) {
        return wholeMesh;
    }
    const double least = std::cos(widest);
    const float* first = &mesh.facingCosines[nearestOrder * triangles];
    const float* end = std::partition_point(first, first + triangles, [&](float c) { return c >= least; });
    return {nearestOrder, static_cast<int>(end - first)};
}

}  // namespace support
