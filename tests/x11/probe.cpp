// Pixel questions about screenshots (binary PPM), for the window test scripts.
//
//   probe count CLASS IMAGE [REGION]      pixels of CLASS
//   probe box CLASS IMAGE [REGION]        count and bounding box: N X0 Y0 X1 Y1
//   probe clusters CLASS IMAGE x|y [REGION]
//                                         the mask projected onto one axis:
//                                         number of clusters, then their centres
//   probe diff IMAGE IMAGE [REGION]       pixels that differ between two images
//   probe size IMAGE                      width and height
//   probe sharpness IMAGE [REGION]        the mean squared step in brightness
//                                         between neighbouring pixels
//   probe greys IMAGE [REGION]            how many grey levels, between black
//                                         and white, the pixels take
//
// REGION is X0 Y0 X1 Y1 in window pixels, ends excluded; the default is the
// whole image. CLASS is green, white, red, yellow, lit (anything not black) or
// inked (at least half bright: a smoothed glyph's edge as far as it is at
// least half covered).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <iostream>
#include <string>
#include <vector>

#include "ppm.h"

namespace {

struct Pixel {
    int r, g, b;
};

Pixel at(const PpmImage& image, int x, int y) {
    return {image.channel(x, y, 0), image.channel(x, y, 1), image.channel(x, y, 2)};
}

struct Region {
    int x0, y0, x1, y1;
};

[[noreturn]] void die(const std::string& message) {
    std::cerr << "probe: " << message << '\n';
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

// Thresholds fit the game's lit materials: saturated green saucer bodies,
// the pure white text and near-white turret, barrel and dome highlights,
// the red shots, and the yellow notes over the field.
bool isClass(const std::string& name, Pixel p) {
    if (name == "green") {
        return p.g >= 80 && p.g > 2 * p.r && p.g > 2 * p.b;
    }
    if (name == "white") {
        return p.r >= 200 && p.g >= 200 && p.b >= 200;
    }
    if (name == "red") {
        return p.r >= 120 && p.r > 2 * p.g && p.r > 2 * p.b;
    }
    if (name == "yellow") {
        return p.r >= 200 && p.g >= 150 && p.b <= 120 && p.r > p.g;
    }
    if (name == "lit") {
        return std::max({p.r, p.g, p.b}) > 16;
    }
    if (name == "inked") {
        return std::max({p.r, p.g, p.b}) >= 128;
    }
    die("unknown pixel class " + name);
}

Region regionFrom(char** args, int count, const PpmImage& image) {
    Region region{0, 0, image.width, image.height};
    if (count == 4) {
        region = {std::atoi(args[0]), std::atoi(args[1]), std::atoi(args[2]), std::atoi(args[3])};
    } else if (count != 0) {
        die("a region is X0 Y0 X1 Y1");
    }
    region.x0 = std::clamp(region.x0, 0, image.width);
    region.x1 = std::clamp(region.x1, region.x0, image.width);
    region.y0 = std::clamp(region.y0, 0, image.height);
    region.y1 = std::clamp(region.y1, region.y0, image.height);
    return region;
}

template <typename Visit>
void forEachPixel(const Region& region, Visit visit) {
    for (int y = region.y0; y < region.y1; ++y) {
        for (int x = region.x0; x < region.x1; ++x) {
            visit(x, y);
        }
    }
}

void printBox(const std::string& name, const PpmImage& image, const Region& region, bool withBox) {
    long count = 0;
    Region box{image.width, image.height, -1, -1};
    forEachPixel(region, [&](int x, int y) {
        if (isClass(name, at(image, x, y))) {
            ++count;
            box = {std::min(box.x0, x), std::min(box.y0, y), std::max(box.x1, x), std::max(box.y1, y)};
        }
    });
    if (count == 0) {
        box = {-1, -1, -1, -1};
    }
    if (withBox) {
        std::printf("%ld %d %d %d %d\n", count, box.x0, box.y0, box.x1, box.y1);
    } else {
        std::printf("%ld\n", count);
    }
}

// A cluster is a run of lines (columns for x, rows for y) holding at least a
// quarter of the fullest line's count, so that neighbours joined only by a
// thin rim stay apart.
void printClusters(const std::string& name, const PpmImage& image, char axis, const Region& region) {
    const bool alongX = axis == 'x';
    const int first = alongX ? region.x0 : region.y0;
    std::vector<int> profile(alongX ? region.x1 - region.x0 : region.y1 - region.y0, 0);
    forEachPixel(region, [&](int x, int y) {
        if (isClass(name, at(image, x, y))) {
            ++profile[(alongX ? x : y) - first];
        }
    });
    const int peak = profile.empty() ? 0 : *std::max_element(profile.begin(), profile.end());
    const int threshold = std::max(1, peak / 4);
    std::vector<int> centres;
    int start = -1;
    for (int i = 0; i <= static_cast<int>(profile.size()); ++i) {
        const bool inside = i < static_cast<int>(profile.size()) && profile[i] >= threshold;
        if (inside && start < 0) {
            start = i;
        } else if (!inside && start >= 0) {
            centres.push_back(first + (start + i - 1) / 2);
            start = -1;
        }
    }
    std::printf("%zu", centres.size());
    for (int centre : centres) {
        std::printf(" %d", centre);
    }
    std::printf("\n");
}

// Channels within this of each other count as the same colour, so that
// anti-aliasing noise is not a change.
constexpr int sameColourTolerance = 32;

void printDiff(const PpmImage& a, const PpmImage& b, const Region& region) {
    if (a.width != b.width || a.height != b.height) {
        die("the images differ in size");
    }
    long count = 0;
    forEachPixel(region, [&](int x, int y) {
        const Pixel p = at(a, x, y);
        const Pixel q = at(b, x, y);
        if (std::abs(p.r - q.r) > sameColourTolerance || std::abs(p.g - q.g) > sameColourTolerance ||
            std::abs(p.b - q.b) > sameColourTolerance) {
            ++count;
        }
    });
    std::printf("%ld\n", count);
}

// Sharp edges are steep: a picture drawn at twice the pixels has about twice
// this of the same picture drawn at half and scaled up.
void printSharpness(const PpmImage& image, const Region& region) {
    auto brightness = [&image](int x, int y) {
        const Pixel p = at(image, x, y);
        return (p.r + p.g + p.b) / 3.0;
    };
    double sum = 0.0;
    long steps = 0;
    forEachPixel(region, [&](int x, int y) {
        if (x + 1 < region.x1) {
            const double d = brightness(x + 1, y) - brightness(x, y);
            sum += d * d;
            ++steps;
        }
        if (y + 1 < region.y1) {
            const double d = brightness(x, y + 1) - brightness(x, y);
            sum += d * d;
            ++steps;
        }
    });
    std::printf("%.3f\n", steps > 0 ? sum / steps : 0.0);
}

// White text on black: a bitmap's has none but black and white, a font's
// smoothed edges many between.
void printGreys(const PpmImage& image, const Region& region) {
    bool seen[256] = {};
    forEachPixel(region, [&](int x, int y) {
        const Pixel p = at(image, x, y);
        if (p.r == p.g && p.g == p.b && p.r > 0 && p.r < 255) {
            seen[p.r] = true;
        }
    });
    std::printf("%ld\n", static_cast<long>(std::count(std::begin(seen), std::end(seen), true)));
}

void usage() {
    die("usage: probe count|box CLASS IMAGE [REGION] | clusters CLASS IMAGE x|y [REGION] | diff A B [REGION] | "
        "size IMAGE | sharpness IMAGE [REGION] | greys IMAGE [REGION]");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "size") {
        const PpmImage image = load(argv[2]);
        std::printf("%d %d\n", image.width, image.height);
        return 0;
    }
    if (argc >= 3 && std::string(argv[1]) == "sharpness") {
        const PpmImage image = load(argv[2]);
        printSharpness(image, regionFrom(argv + 3, argc - 3, image));
        return 0;
    }
    if (argc >= 3 && std::string(argv[1]) == "greys") {
        const PpmImage image = load(argv[2]);
        printGreys(image, regionFrom(argv + 3, argc - 3, image));
        return 0;
    }
    if (argc < 4) {
        usage();
    }
    const std::string command = argv[1];
    if (command == "diff") {
        const PpmImage a = load(argv[2]);
        const PpmImage b = load(argv[3]);
        printDiff(a, b, regionFrom(argv + 4, argc - 4, a));
    } else if (command == "count" || command == "box") {
        const PpmImage image = load(argv[3]);
        printBox(argv[2], image, regionFrom(argv + 4, argc - 4, image), command == "box");
    } else if (command == "clusters" && argc >= 5) {
        const PpmImage image = load(argv[3]);
        const std::string axis = argv[4];
        if (axis != "x" && axis != "y") {
            usage();
        }
        printClusters(argv[2], image, axis[0], regionFrom(argv + 5, argc - 5, image));
    } else {
        usage();
    }
    return 0;
}
