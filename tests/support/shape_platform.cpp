#include "shape_platform.h"

#include <cstring>

namespace shape_platform {

Platform platform;

}  // namespace shape_platform

namespace support {

using shape_platform::platform;

void drawMesh(const Mesh& mesh, MeshPart part) {
    // A negative order means the whole mesh, at three indices a triangle.
    const std::size_t triangles = part.order < 0 ? mesh.indices.size() / 3 : static_cast<std::size_t>(part.triangles);
    // The record holds the mesh's address, so the mesh must outlive any read through it.
    platform.draws.push_back({mesh.id, triangles, &mesh, part});
}

bool currentDrawPlace(DrawPlace& place) {
    std::memcpy(place.modelview, platform.modelview.m, sizeof place.modelview);
    std::memcpy(place.projection, platform.projection.m, sizeof place.projection);
    place.hides = platform.hides;
    place.cullsBack = platform.cullsBack;
    return platform.placeKnown;
}

}  // namespace support
