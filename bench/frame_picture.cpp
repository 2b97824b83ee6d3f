// The game's picture, read back from the real renderer, for comparing two
// builds pixel by pixel: the first frame, the frame with every saucer's and
// the cannon's shot in flight and in view (as the frame-rate harness draws
// it), and the frame 3 s of steps after that volley, its shots gone from view.
//   saucers_frame_picture START.ppm SHOTS.ppm LATER.ppm
//   saucers_frame_picture --compare A.ppm B.ppm [DIFFERENCES.ppm]
// The comparison prints "differ N lit L max M": N pixels differ in some
// channel, by M at most, and L are lit (not black) in A. DIFFERENCES.ppm shows A darkened with every
// differing pixel white.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include <GL/freeglut.h>

#include "game/game.h"
#include "support/support.h"
// Built against earlier trees too, which declared the allocator apart.
#if __has_include("support/allocator.h")
#include "support/allocator.h"
#endif

namespace {

constexpr int settleSteps = 10;  // as the frame-rate harness: shots spread out, none has hit
constexpr int laterSteps = 180;  // 3 s at 60 steps a second
constexpr unsigned char fireKey = ' ';

struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;  // top row first
};

bool write(const std::string& path, const Picture& picture) {
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << picture.width << ' ' << picture.height << "\n255\n";
    out.write(reinterpret_cast<const char*>(picture.rgb.data()), static_cast<std::streamsize>(picture.rgb.size()));
    return static_cast<bool>(out);
}

// Only what write() makes: P6, 8-bit samples.
bool read(const std::string& path, Picture& picture) {
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int depth = 0;
    in >> magic >> picture.width >> picture.height >> depth;
    in.get();
    if (!in || magic != "P6" || depth != 255 || picture.width <= 0 || picture.height <= 0) {
        return false;
    }
    picture.rgb.resize(3 * static_cast<std::size_t>(picture.width) * picture.height);
    in.read(reinterpret_cast<char*>(picture.rgb.data()), static_cast<std::streamsize>(picture.rgb.size()));
    return static_cast<bool>(in);
}

Picture frame() {
    display();
    glFinish();
    Picture picture;
    picture.width = glutGet(GLUT_WINDOW_WIDTH);
    picture.height = glutGet(GLUT_WINDOW_HEIGHT);
    std::vector<unsigned char> rows(3 * static_cast<std::size_t>(picture.width) * picture.height);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, picture.width, picture.height, GL_RGB, GL_UNSIGNED_BYTE, rows.data());
    picture.rgb.resize(rows.size());
    const std::size_t row = 3 * static_cast<std::size_t>(picture.width);
    for (int y = 0; y < picture.height; ++y) {
        std::memcpy(&picture.rgb[y * row], &rows[(picture.height - 1 - y) * row], row);
    }
    return picture;
}

void ignoreRedisplay() {}

int compare(const char* first, const char* second, const char* differences) {
    Picture a, b;
    if (!read(first, a) || !read(second, b) || a.width != b.width || a.height != b.height) {
        std::fprintf(stderr, "saucers_frame_picture: %s and %s are not two pictures of one size\n", first, second);
        return 2;
    }
    long differ = 0, lit = 0;
    int largest = 0;
    Picture marked = a;
    for (std::size_t i = 0; i < a.rgb.size(); i += 3) {
        const bool different = std::memcmp(&a.rgb[i], &b.rgb[i], 3) != 0;
        differ += different;
        lit += a.rgb[i] || a.rgb[i + 1] || a.rgb[i + 2];
        for (int c = 0; c < 3; ++c) {
            largest = std::max(largest, std::abs(a.rgb[i + c] - b.rgb[i + c]));
            marked.rgb[i + c] = different ? 255 : static_cast<unsigned char>(a.rgb[i + c] / 3);
        }
    }
    std::printf("differ %ld lit %ld max %d\n", differ, lit, largest);
    return differences && !write(differences, marked) ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 4 && std::strcmp(argv[1], "--compare") == 0) {
        return compare(argv[2], argv[3], argc > 4 ? argv[4] : nullptr);
    }
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s START.ppm SHOTS.ppm LATER.ppm | --compare A.ppm B.ppm [DIFFERENCES.ppm]\n",
                     argv[0]);
        return 2;
    }
    support::keepFreedMemoryForReuse();
    setenv("SAUCERS_FPS", "0", 1);
    int glutArgc = 1;
    glutInit(&glutArgc, argv);
    createFleet();
    support::init();
    glutDisplayFunc(ignoreRedisplay);
    glutMainLoopEvent();
    const Picture start = frame();
    glutSwapBuffers();

    idle();
    keyboard(fireKey, 0, 0);
    for (int i = 0; i < settleSteps; ++i) {
        idle();
    }
    const Picture shots = frame();
    glutSwapBuffers();
    for (int i = settleSteps; i < laterSteps; ++i) {
        idle();
    }
    const Picture later = frame();
    glutSwapBuffers();
    return write(argv[1], start) && write(argv[2], shots) && write(argv[3], later) ? 0 : 1;
}
