// Binary PPM pictures as the window tests take them (ImageMagick's import
// writes 16-bit samples, Chromium's shots become 8-bit ones).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

struct PpmImage {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;  // 8 bits a channel; 16-bit samples keep their high byte

    int channel(int x, int y, int c) const { return rgb[3 * (static_cast<std::size_t>(y) * width + x) + c]; }
};

// False, with the reason in `error`, for a file that is not a whole binary PPM.
bool readPpm(const std::string& path, PpmImage& image, std::string& error);
