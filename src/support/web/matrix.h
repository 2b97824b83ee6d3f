// 4x4 single-precision matrices stored column-major, as GL keeps them. Plain
// arithmetic, shared by the fixed-function state and the text's placement.
#pragma once

namespace support::web {

void loadIdentity(float m[16]);
// m = m * other, as GL multiplies the current matrix on the right.
void multiply(float m[16], const float other[16]);
void translate(float m[16], float x, float y, float z);
void rotate(float m[16], float degrees, float x, float y, float z);
void scale(float m[16], float x, float y, float z);
void frustum(float m[16], double left, double right, double bottom, double top, double nearVal, double farVal);

// out = m * (x, y, z, w).
void transformPoint(const float m[16], const float in[4], float out[4]);

// The inverse transpose of m's upper 3x3, row by row: what turns normals
// into eye coordinates. Zero where m's 3x3 has no inverse.
void normalMatrix(const float m[16], float rows[3][3]);

}  // namespace support::web
