/*
 * Builds and applies 4x4 float matrices, with row r of column c at m[c * 4 + r]. Each transform
 * goes onto the right of the matrix it is given, so the one added last reaches a point first.
 * translate and scale write that product out by hand, while rotate and frustum fill a matrix and
 * pass it to multiply.
 */
#include "support/web/matrix.h"

#include <cmath>
#include <cstring>

namespace support::web {

namespace {

constexpr double degreesToRadians = 3.14159265358979323846 / 180.0;

}  // namespace

void loadIdentity(float m[16]) {
    static const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    std::memcpy(m, identity, sizeof identity);
}

void multiply(float m[16], const float other[16]) {
    // The product is gathered apart because every result column reads all of m; this also lets
    // other be m itself.
    float result[16];
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) {
                sum += m[k * 4 + row] * other[column * 4 + k];
            }
            result[column * 4 + row] = sum;
        }
    }
    std::memcpy(m, result, sizeof result);
}

void translate(float m[16], float x, float y, float z) {
    for (int row = 0; row < 4; ++row) {
        // Only the fourth column changes, and it moves along m's own axes: on an identity scaled
        // by 3, a translate by 2 in x adds 6.
        m[12 + row] += m[row] * x + m[4 + row] * y + m[8 + row] * z;
    }
}

void scale(float m[16], float x, float y, float z) {
    for (int row = 0; row < 4; ++row) {
        m[row] *= x;
        m[4 + row] *= y;
        m[8 + row] *= z;
    }
}

void rotate(float m[16], float degrees, float x, float y, float z) {
    const float length = std::sqrt(x * x + y * y + z * z);
    // An axis of no length gives no direction and would divide by zero, so m stays as it was.
    if (length == 0.0f) {
        return;
    }
    x /= length;
    y /= length;
    z /= length;
    const float s = static_cast<float>(std::sin(degrees * degreesToRadians));
    const float c = static_cast<float>(std::cos(degrees * degreesToRadians));
    const float t = 1.0f - c;
    // Each line here is a column. For 90 degrees about z, s is 1 and c about 0, so the first
    // column is (0, 1, 0): x turns to y.
    const float r[16] = {
        t * x * x + c,     t * x * y + s * z, t * x * z - s * y, 0.0f,
        t * x * y - s * z, t * y * y + c,     t * y * z + s * x, 0.0f,
        t * x * z + s * y, t * y * z - s * x, t * z * z + c,     0.0f,
        0.0f,              0.0f,              0.0f,              1.0f,
    };
    multiply(m, r);
}

void frustum(float m[16], double left, double right, double bottom, double top, double nearVal, double farVal) {
    const double width = right - left;
    const double height = top - bottom;
    const double depth = farVal - nearVal;
    if (width == 0.0 || height == 0.0 || depth == 0.0 || nearVal <= 0.0 || farVal <= 0.0) {
        return;
    }
    // The -1 makes w equal -z. With near 1 and far 3 the depth terms are -2 and -3, so z = -1
    // gives -1 / 1 and z = -3 gives 3 / 3.
    const float f[16] = {
        static_cast<float>(2.0 * nearVal / width), 0.0f, 0.0f, 0.0f,
        0.0f, static_cast<float>(2.0 * nearVal / height), 0.0f, 0.0f,
        static_cast<float>((right + left) / width), static_cast<float>((top + bottom) / height),
        static_cast<float>(-(farVal + nearVal) / depth), -1.0f,
        0.0f, 0.0f, static_cast<float>(-2.0 * farVal * nearVal / depth), 0.0f,
    };
    multiply(m, f);
}

void transformPoint(const float m[16], const float in[4], float out[4]) {
    for (int row = 0; row < 4; ++row) {
        // out must not be the same array as in, since later rows still read every input.
        out[row] = m[row] * in[0] + m[4 + row] * in[1] + m[8 + row] * in[2] + m[12 + row] * in[3];
    }
}

void normalMatrix(const float m[16], float rows[3][3]) {
    // a(r, c) is the 3x3's element at row r, column c.
    auto a = [m](int r, int c) { return m[c * 4 + r]; };
    float cofactor[3][3];
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            // Wrapping the indices gives each cofactor its sign without a separate plus or minus.
            const int r1 = (r + 1) % 3, r2 = (r + 2) % 3, c1 = (c + 1) % 3, c2 = (c + 2) % 3;
            cofactor[r][c] = a(r1, c1) * a(r2, c2) - a(r1, c2) * a(r2, c1);
        }
    }
    const float determinant = a(0, 0) * cofactor[0][0] + a(0, 1) * cofactor[0][1] + a(0, 2) * cofactor[0][2];
    // The inverse is the transposed cofactors over the determinant, so its
    // transpose is the cofactors themselves over it.
    const float inverse = determinant != 0.0f ? 1.0f / determinant : 0.0f;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            rows[r][c] = cofactor[r][c] * inverse;
        }
    }
}

}  // namespace support::web
