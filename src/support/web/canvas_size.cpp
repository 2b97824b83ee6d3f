#include "support/web/canvas_size.h"

#include <algorithm>
#include <cmath>

namespace support {

BufferSize fitDrawingBuffer(double deviceWidth, double deviceHeight, int maxSide, double maxPixels) {
    double width = std::max(1.0, std::round(deviceWidth));
    double height = std::max(1.0, std::round(deviceHeight));
    const double shrink = std::min({1.0, maxSide / width, maxSide / height, std::sqrt(maxPixels / (width * height))});
    // Rounded down, so that a shrunk buffer never ends a pixel over its limits.
    if (shrink < 1.0) {
        width = std::floor(width * shrink);
        height = std::floor(height * shrink);
    }
    return {static_cast<int>(std::max(1.0, width)), static_cast<int>(std::max(1.0, height))};
}

}  // namespace support
