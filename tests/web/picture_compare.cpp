// Compares two pictures of the same scene (binary PPM, same size) pixel by
// pixel, leaving out edges: pixels within RADIUS of a step of more than
// EDGE_STEP between neighbours in either picture, where antialiasing and
// the two targets' text differ by design.
//
//   picture_compare A.ppm B.ppm TOLERANCE EDGE_STEP RADIUS
//
// Prints: compared N lit L over D max M, where N pixels were compared, L of
// them lit (not black) in A, D differ by more than TOLERANCE in some
// channel, and M is the largest difference among the compared pixels.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "ppm.h"

namespace {

[[noreturn]] void die(const std::string& message) {
    std::cerr << "picture_compare: " << message << '\n';
    std::exit(2);
}

PpmImage load(const std::string& path) {
    PpmImage image;
    std::string error;
    if (!readPpm(path, image, error)) {
        die(error);
    }
    return image;
}

int difference(const PpmImage& a, int ax, int ay, const PpmImage& b, int bx, int by) {
    int largest = 0;
    for (int c = 0; c < 3; ++c) {
        largest = std::max(largest, std::abs(a.channel(ax, ay, c) - b.channel(bx, by, c)));
    }
    return largest;
}

// Marks every pixel whose right or lower neighbour differs by more than `step`.
void markSteps(const PpmImage& image, int step, std::vector<char>& mask) {
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const bool right = x + 1 < image.width && difference(image, x, y, image, x + 1, y) > step;
            const bool down = y + 1 < image.height && difference(image, x, y, image, x, y + 1) > step;
            if (right || down) {
                mask[static_cast<std::size_t>(y) * image.width + x] = 1;
            }
        }
    }
}

std::vector<char> grow(const std::vector<char>& mask, int width, int height, int radius) {
    std::vector<char> grown(mask.size(), 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!mask[static_cast<std::size_t>(y) * width + x]) {
                continue;
            }
            for (int gy = std::max(0, y - radius); gy <= std::min(height - 1, y + radius); ++gy) {
                for (int gx = std::max(0, x - radius); gx <= std::min(width - 1, x + radius); ++gx) {
                    grown[static_cast<std::size_t>(gy) * width + gx] = 1;
                }
            }
        }
    }
    return grown;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        die("usage: picture_compare A.ppm B.ppm TOLERANCE EDGE_STEP RADIUS");
    }
    const PpmImage a = load(argv[1]);
    const PpmImage b = load(argv[2]);
    if (a.width != b.width || a.height != b.height) {
        die("sizes differ: " + std::to_string(a.width) + "x" + std::to_string(a.height) + " and " +
            std::to_string(b.width) + "x" + std::to_string(b.height));
    }
    const int tolerance = std::atoi(argv[3]);
    const int edgeStep = std::atoi(argv[4]);
    const int radius = std::atoi(argv[5]);

    std::vector<char> edges(static_cast<std::size_t>(a.width) * a.height, 0);
    markSteps(a, edgeStep, edges);
    markSteps(b, edgeStep, edges);
    edges = grow(edges, a.width, a.height, radius);

    long compared = 0;
    long lit = 0;
    long over = 0;
    int largest = 0;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            if (edges[static_cast<std::size_t>(y) * a.width + x]) {
                continue;
            }
            ++compared;
            if (a.channel(x, y, 0) + a.channel(x, y, 1) + a.channel(x, y, 2) > 0) {
                ++lit;
            }
            const int d = difference(a, x, y, b, x, y);
            largest = std::max(largest, d);
            if (d > tolerance) {
                ++over;
            }
        }
    }
    std::printf("compared %ld lit %ld over %ld max %d\n", compared, lit, over, largest);
    return 0;
}
