// The shapes' geometry, built apart from GL so it can be checked on its own,
// and the solids drawn from it; the platform draws each mesh (platform.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace support {

// Indexed triangles, counter-clockwise seen from outside; xyz triples in both
// arrays, one unit normal per vertex. Indices are 16-bit, which every GL
// (and GL ES) draws.
struct Mesh {
    // Given by the shape cache to each shape it builds, and to each part of one
    // left to see, so that a renderer keeping its own copy can tell them
    // apart; 0 elsewhere.
    std::uint32_t id = 0;
    std::vector<float> positions;
    std::vector<float> normals;
    std::vector<std::uint16_t> indices;
    // For a solid with its origin inside every face's plane (addFacingOrders):
    // its triangles once more in an order for each of a few directions, from
    // the one facing that direction most to the one facing it least, each
    // with its normal's cosine to it; and the least distance of any face's
    // plane from the origin. Empty elsewhere.
    std::vector<std::uint16_t> facingIndices;
    std::vector<float> facingCosines;
    float nearestFace = 0.0f;
};

// A closed cylinder along y, centred on the origin. Vertices are shared along
// the side, where the normal is smooth, and kept apart on the caps, where it
// turns sharply. The side is one band of the full length however many stacks
// are asked for: its normals do not change along it. Empty for a shape that
// cannot be built.
Mesh buildCylinderMesh(double length, double radius, int slices, int stacks);

// The sphere of freeglut's glutSolidSphere: the same vertices and normals,
// poles on the z axis, and the same triangles its strips make.
Mesh buildSphereMesh(double radius, int slices, int stacks);

// The cube of freeglut's glutSolidCube, centred on the origin: four vertices
// of their own per face, so each face has its flat normal.
Mesh buildCubeMesh(double size);

// Each shape built on its first call, with its facing orders, and kept, so
// that drawing allocates nothing.
const Mesh& cylinderMesh(double length, double radius, int slices, int stacks);
const Mesh& sphereMesh(double radius, int slices, int stacks);
const Mesh& cubeMesh(double size);

// The part of `inner` left to see when it is drawn inside the closed solid
// `outer`: without every triangle whose three corners all lie at least
// `margin` inside each of outer's faces. `innerToOuter` (column-major,
// affine) takes inner's coordinates into outer's. `slack` is the least depth
// inside of any corner left out, infinite where none is.
struct VisiblePart {
    Mesh mesh;
    float slack;
};
VisiblePart visiblePart(const Mesh& inner, const Mesh& outer, const float innerToOuter[16], float margin);

// Where a mesh drawn now would go, as the platform reads it from its current
// state (currentDrawPlace, platform.h): its modelview and projection
// (column-major), and whether a solid drawn so hides what it encloses (depth
// tested and written, not blended, filled, no front faces culled), and
// whether back faces are culled, with counter-clockwise ones in front.
struct DrawPlace {
    float modelview[16];
    float projection[16];
    bool hides;
    bool cullsBack;
};
// A mesh's box (which always holds its origin) and its reach from the
// origin, worked out once per mesh id.
struct MeshExtent {
    std::uint32_t id = 0;
    float reach = 0.0f;
    float low[3] = {0.0f, 0.0f, 0.0f};
    float high[3] = {0.0f, 0.0f, 0.0f};
};
const MeshExtent& extentOf(const Mesh& mesh);

// The mesh's box lies wholly outside the volume that `place` clips to:
// nothing of it could reach the screen.
bool outsideView(const Mesh& mesh, const DrawPlace& place);

// Draws one of the shape cache's closed solids with the current material.
// Nothing is drawn where it lies wholly outside the view. Where it lies
// partly inside the solid drawn just before it, in the same
// frame and at the same place relative to it as before (a dome on its
// saucer), what lies wholly inside is left out: no view from outside can see
// it. Of the rest, only the triangles that can face the eye are drawn. Each
// platform calls forgetDrawnSolid at the end of a frame, after which nothing
// drawn hides what follows.
void drawSolid(const Mesh& mesh);
void forgetDrawnSolid();

// The triangles of one draw: all of `indices`, or the first `triangles` of
// one of the facing orders.
struct MeshPart {
    int order;
    int triangles;
};
constexpr MeshPart wholeMesh{-1, 0};

// Fills in a mesh's facing orders, or leaves them empty where its origin is
// not inside every face's plane.
void addFacingOrders(Mesh& mesh);

// The triangles of the mesh that can face the eye, drawn from `place`: a
// facing order cut short before those that surely face away, which the
// renderer would cull. The whole mesh where the place does not cull back
// faces, its projection is not a perspective from the eye, its modelview is
// not affine or mirrors, or the mesh has no facing orders.
MeshPart facingPart(const Mesh& mesh, const DrawPlace& place);

// For the builders, and for the meshes made from theirs.
std::uint32_t newMeshId();
std::uint16_t addVertex(Mesh& mesh, float x, float y, float z, float nx, float ny, float nz);
void addTriangle(Mesh& mesh, int a, int b, int c);

// A triangle's plane: its unit normal, by its winding, and its distance d
// from the origin along it (n·p = d on the plane). A triangle with no area
// has a zero normal and d of 0.
struct FacePlane {
    double nx, ny, nz, d;
};
FacePlane facePlane(const Mesh& mesh, std::size_t triangle);

}  // namespace support
