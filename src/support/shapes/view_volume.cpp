#include "support/shapes/mesh.h"

#include <cmath>

namespace support {

namespace {

// How far past a plane every corner must lie, as a share of its clip
// coordinates: well above the rounding of the transforms, here and in the
// renderer.
constexpr double clipMargin = 1e-4;

}  // namespace

// A convex box wholly beyond one of the six planes of the clip volume
// (-w <= x, y, z <= w) holds no point that a renderer keeps. Homogeneous
// coordinates keep the test linear, so corners behind the eye need no care.
bool outsideView(const Mesh& mesh, const DrawPlace& place) {
    const MeshExtent& extent = extentOf(mesh);
    const float* mv = place.modelview;
    const float* pr = place.projection;
    unsigned beyondAll = 0x3f;
    for (int corner = 0; corner < 8 && beyondAll != 0; ++corner) {
        const double x = corner & 1 ? extent.high[0] : extent.low[0];
        const double y = corner & 2 ? extent.high[1] : extent.low[1];
        const double z = corner & 4 ? extent.high[2] : extent.low[2];
        double eye[4], clip[4];
        for (int r = 0; r < 4; ++r) {
            eye[r] = mv[r] * x + mv[4 + r] * y + mv[8 + r] * z + mv[12 + r];
        }
        for (int r = 0; r < 4; ++r) {
            clip[r] = pr[r] * eye[0] + pr[4 + r] * eye[1] + pr[8 + r] * eye[2] + pr[12 + r] * eye[3];
        }
        unsigned beyond = 0;
        for (int axis = 0; axis < 3; ++axis) {
            const double margin = clipMargin * (std::fabs(clip[axis]) + std::fabs(clip[3]));
            beyond |= (clip[axis] < -clip[3] - margin ? 1u : 0u) << (2 * axis);
            beyond |= (clip[axis] > clip[3] + margin ? 1u : 0u) << (2 * axis + 1);
        }
        beyondAll &= beyond;
    }
    return beyondAll != 0;
}

}  // namespace support
