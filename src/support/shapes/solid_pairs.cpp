#include "support/shapes/mesh.h"

#include <cmath>
#include <cstring>

#include "support/platform.h"

namespace support {

namespace {

// How deep inside its solid a corner must lie to be left out, as a share of
// the solid's size: well above single precision's rounding of the transforms.
constexpr float marginOfSize = 1e-4f;
// Transforms that differ by less than this share of the outer solid's size,
// at any corner of the inner one, are taken for a pairing seen again.
constexpr float repeatOfSize = 1e-4f;
// Pairings remembered, and how many of them may hold a mesh of their own: a
// renderer keeps a copy of each such mesh for good.
constexpr int pairingCount = 16;
constexpr int partCount = 8;

struct Affine {
    float m[16];
};

// The shape drawn last, with its id as it was then: the shape cache may have
// put another shape in its place since.
struct Drawn {
    const Mesh* mesh = nullptr;
    std::uint32_t id = 0;
    DrawPlace place{};
};

enum class Pairing { unused, seen, hidesNothing, hides };

struct Pair {
    Pairing state = Pairing::unused;
    std::uint32_t innerId = 0, outerId = 0;
    Affine innerToOuter{};
    float slack = 0.0f;
    int part = -1;
};

struct Pairs {
    Drawn last;
    Pair pairs[pairingCount];
    int nextPair = 0;
    Mesh parts[partCount];
    int partsUsed = 0;
};

Pairs pairs;

bool isAffine(const float m[16]) { return m[3] == 0.0f && m[7] == 0.0f && m[11] == 0.0f && m[15] == 1.0f; }

// inverse(a) * b for affine a and b; false where a has no inverse.
bool relative(const float a[16], const float b[16], Affine& out) {
    const double c00 = a[5] * double(a[10]) - a[9] * double(a[6]);
    const double c01 = a[9] * double(a[2]) - a[1] * double(a[10]);
    const double c02 = a[1] * double(a[6]) - a[5] * double(a[2]);
    const double det = a[0] * c00 + a[4] * c01 + a[8] * c02;
    if (!(std::fabs(det) > 1e-12)) {
        return false;
    }
    // The inverse's 3x3, column-major, and its translation.
    double inv[12];
    inv[0] = c00 / det;
    inv[1] = c01 / det;
    inv[2] = c02 / det;
    inv[3] = (a[8] * double(a[6]) - a[4] * double(a[10])) / det;
    inv[4] = (a[0] * double(a[10]) - a[8] * double(a[2])) / det;
    inv[5] = (a[4] * double(a[2]) - a[0] * double(a[6])) / det;
    inv[6] = (a[4] * double(a[9]) - a[8] * double(a[5])) / det;
    inv[7] = (a[8] * double(a[1]) - a[0] * double(a[9])) / det;
    inv[8] = (a[0] * double(a[5]) - a[4] * double(a[1])) / det;
    for (int r = 0; r < 3; ++r) {
        inv[9 + r] = -(inv[r] * a[12] + inv[3 + r] * a[13] + inv[6 + r] * a[14]);
    }
    for (int col = 0; col < 4; ++col) {
        for (int r = 0; r < 3; ++r) {
            double sum = col == 3 ? inv[9 + r] : 0.0;
            for (int k = 0; k < 3; ++k) {
                sum += inv[3 * k + r] * b[4 * col + k];
            }
            out.m[4 * col + r] = static_cast<float>(sum);
        }
        out.m[4 * col + 3] = col == 3 ? 1.0f : 0.0f;
    }
    return true;
}

// How far any point within `reach` of the inner origin can move between the
// two transforms: at most the linear parts' difference (its Frobenius norm
// bounds its stretch) times the reach, plus the translations' difference.
float largestShift(const Affine& a, const Affine& b, float innerReach) {
    double linear = 0.0, shift = 0.0;
    for (int col = 0; col < 4; ++col) {
        for (int r = 0; r < 3; ++r) {
            const double d = double(a.m[4 * col + r]) - b.m[4 * col + r];
            (col == 3 ? shift : linear) += d * d;
        }
    }
    return static_cast<float>(std::sqrt(linear) * innerReach + std::sqrt(shift));
}

// Nothing of the inner mesh can reach into the outer one.
bool apart(const Affine& innerToOuter, float innerReach, float outerReach) {
    double linear = 0.0;
    for (int i = 0; i < 12; ++i) {
        linear += double(innerToOuter.m[i]) * innerToOuter.m[i];
    }
    const float* t = &innerToOuter.m[12];
    const double distance = std::sqrt(double(t[0]) * t[0] + double(t[1]) * t[1] + double(t[2]) * t[2]);
    return distance - std::sqrt(linear) * innerReach >= outerReach;
}

// Every corner of the outer solid's box in front of the near plane: the eye
// is then outside it, and each pixel's ray meets its near side before
// anything inside it.
bool wholeBeforeNearPlane(const Drawn& outer, const MeshExtent& extent) {
    const float* low = extent.low;
    const float* high = extent.high;
    const float* mv = outer.place.modelview;
    const float* pr = outer.place.projection;
    for (int corner = 0; corner < 8; ++corner) {
        const float x = corner & 1 ? high[0] : low[0];
        const float y = corner & 2 ? high[1] : low[1];
        const float z = corner & 4 ? high[2] : low[2];
        float eye[4];
        for (int r = 0; r < 4; ++r) {
            eye[r] = mv[r] * x + mv[4 + r] * y + mv[8 + r] * z + mv[12 + r];
        }
        float clip[4];
        for (int r = 0; r < 4; ++r) {
            clip[r] = pr[r] * eye[0] + pr[4 + r] * eye[1] + pr[8 + r] * eye[2] + pr[12 + r] * eye[3];
        }
        if (!(clip[3] > 0.0f && clip[2] > -clip[3])) {
            return false;
        }
    }
    return true;
}

Pair* findPair(const Mesh& inner, const Mesh& outer, const Affine& innerToOuter, float innerReach, float outerReach) {
    for (Pair& pair : pairs.pairs) {
        if (pair.state == Pairing::unused || pair.innerId != inner.id || pair.outerId != outer.id) {
            continue;
        }
        const float shift = largestShift(pair.innerToOuter, innerToOuter, innerReach);
        const float allowed =
            pair.state == Pairing::hides ? pair.slack - marginOfSize * outerReach : repeatOfSize * outerReach;
        if (shift <= allowed) {
            return &pair;
        }
    }
    return nullptr;
}

// A pairing's hidden part is worked out when it comes again, so that a shape
// passing through another (a shot leaving its saucer) costs nothing.
const Mesh& meshToDraw(const Mesh& inner, const Drawn& outer, const Affine& innerToOuter) {
    const float innerReach = extentOf(inner).reach;
    const MeshExtent& outerExtent = extentOf(*outer.mesh);
    const float outerReach = outerExtent.reach;
    if (apart(innerToOuter, innerReach, outerReach)) {
        return inner;
    }
    Pair* pair = findPair(inner, *outer.mesh, innerToOuter, innerReach, outerReach);
    if (!pair) {
        // The oldest pairing that holds no mesh gives way.
        for (int tries = 0; tries < pairingCount; ++tries) {
            Pair& slot = pairs.pairs[pairs.nextPair];
            pairs.nextPair = (pairs.nextPair + 1) % pairingCount;
            if (slot.state != Pairing::hides) {
                slot = Pair{Pairing::seen, inner.id, outer.mesh->id, innerToOuter, 0.0f, -1};
                break;
            }
        }
        return inner;
    }
    if (pair->state == Pairing::seen) {
        VisiblePart part = visiblePart(inner, *outer.mesh, innerToOuter.m, marginOfSize * outerReach);
        pair->state = Pairing::hidesNothing;
        if (part.mesh.indices.size() < inner.indices.size() && pairs.partsUsed < partCount) {
            pair->state = Pairing::hides;
            pair->innerToOuter = innerToOuter;
            pair->slack = part.slack;
            pair->part = pairs.partsUsed++;
            part.mesh.id = newMeshId();
            addFacingOrders(part.mesh);
            pairs.parts[pair->part] = std::move(part.mesh);
        }
    }
    if (pair->state == Pairing::hides && wholeBeforeNearPlane(outer, outerExtent)) {
        return pairs.parts[pair->part];
    }
    return inner;
}

}  // namespace

void drawSolid(const Mesh& mesh) {
    Drawn now{&mesh, mesh.id, {}};
    const bool known = currentDrawPlace(now.place);
    const bool placed = known && isAffine(now.place.modelview);
    const Drawn& last = pairs.last;
    const Mesh* toDraw = &mesh;
    Affine innerToOuter;
    if (placed && now.place.hides && last.mesh && last.id == last.mesh->id && last.place.hides &&
        mesh.id != 0 && last.id != 0 &&
        std::memcmp(now.place.projection, last.place.projection, sizeof now.place.projection) == 0 &&
        relative(last.place.modelview, now.place.modelview, innerToOuter)) {
        toDraw = &meshToDraw(mesh, last, innerToOuter);
    }
    if (!known || !outsideView(*toDraw, now.place)) {
        drawMesh(*toDraw, placed ? facingPart(*toDraw, now.place) : wholeMesh);
    }
    // Left out or not, what it would hide lies inside it.
    pairs.last = placed ? now : Drawn{};
}

void forgetDrawnSolid() { pairs.last = Drawn{}; }

}  // namespace support
