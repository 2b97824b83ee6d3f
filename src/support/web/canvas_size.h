// How large the canvas's drawing buffer is made. Plain arithmetic: the
// desktop tests check it too.
#pragma once

namespace support {

struct BufferSize {
    int width;
    int height;
};

// The drawing buffer for a canvas shown `deviceWidth` by `deviceHeight`
// device pixels: one pixel for each, unless that is more than `maxSide` on a
// side or `maxPixels` in all, when it shrinks evenly until it fits. At least
// one pixel each way.
BufferSize fitDrawingBuffer(double deviceWidth, double deviceHeight, int maxSide, double maxPixels);

}  // namespace support
