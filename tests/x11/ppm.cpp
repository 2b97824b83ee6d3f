#include "ppm.h"

#include <fstream>

namespace {

// Skips whitespace and '#' comments between header fields.
int readHeaderNumber(std::istream& in) {
    in >> std::ws;
    while (in.peek() == '#') {
        in.ignore(1 << 20, '\n');
        in >> std::ws;
    }
    int value = -1;
    in >> value;
    return value;
}

}  // namespace

bool readPpm(const std::string& path, PpmImage& image, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    in >> magic;
    if (!in || magic != "P6") {
        error = path + ": not a binary PPM";
        return false;
    }
    image.width = readHeaderNumber(in);
    image.height = readHeaderNumber(in);
    const int maxValue = readHeaderNumber(in);
    if (image.width <= 0 || image.height <= 0 || (maxValue != 255 && maxValue != 65535)) {
        error = path + ": unsupported PPM header";
        return false;
    }
    in.get();  // the single whitespace before the samples
    const std::size_t bytesPerSample = maxValue == 255 ? 1 : 2;
    std::vector<char> samples(bytesPerSample * 3 * static_cast<std::size_t>(image.width) * image.height);
    in.read(samples.data(), static_cast<std::streamsize>(samples.size()));
    if (!in) {
        error = path + ": truncated";
        return false;
    }
    image.rgb.resize(samples.size() / bytesPerSample);
    for (std::size_t i = 0; i < image.rgb.size(); ++i) {
        image.rgb[i] = static_cast<unsigned char>(samples[i * bytesPerSample]);
    }
    return true;
}
