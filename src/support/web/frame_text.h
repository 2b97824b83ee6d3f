// The line of text of the frame being drawn, as the browser's textPrintf
// placed it, for the page to show at the swap. Private to the support layer.
#pragma once

namespace support {

struct FrameText {
    char text[64] = {};
    float left = 0.0f;      // canvas pixels from the left
    float baseline = 0.0f;  // canvas pixels from the top
    float color[3] = {1.0f, 1.0f, 1.0f};
};

const FrameText& frameText();

}  // namespace support
