#include "support/mesh.h"
#include "support/support.h"

namespace support {

// The game draws one cube shape; it is built on first use and kept, so
// drawing allocates nothing.
void glutSolidCube(double size) {
    static double cachedSize = 0.0;
    static Mesh cube;
    if (cachedSize != size) {
        cube = buildCubeMesh(size);
        cachedSize = size;
    }
    drawMesh(cube);
}

}  // namespace support
