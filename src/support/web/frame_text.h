// The line of text of the frame being drawn, as the browser's textPrintf
// placed it, for the page to show at the swap. Internal to the web room.
#pragma once

namespace support {

struct FrameText {
    char text[64] = {};
    float left = 0.0f;        // drawing-buffer pixels from the left
    float baseline = 0.0f;    // drawing-buffer pixels from the top
    float fontPixels = 0.0f;  // the font's size in drawing-buffer pixels
    float color[3] = {1.0f, 1.0f, 1.0f};
};

const FrameText& frameText();

}  // namespace support
