// Frames per second on the real renderer: the game's scene, a floor frame
// (clear and swap only), the scene with freeglut's cylinder in place of ours
// and the scene with freeglut's sphere and cube in place of ours, interleaved
// in rounds so that drift hits all four alike.
// Usage: saucers_frame_rate [frames per variant]
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include <GL/freeglut.h>

#include "shape_switch.h"
#include "game/game.h"
#include "support/support.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int defaultFrames = 300;
constexpr int rounds = 10;
constexpr int warmUpFrames = 30;
// Enough steps to spread the shots out, too few for the cannon's to hit.
constexpr int settleSteps = 10;
constexpr unsigned char fireKey = ' ';

void floorFrame() {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glutSwapBuffers();
}

void sceneOurs() {
    useShapes(ShapeSource::ours);
    display();
}

void sceneFreeglutCylinder() {
    useShapes(ShapeSource::freeglutCylinder);
    display();
}

void sceneFreeglutSphere() {
    useShapes(ShapeSource::freeglutSphereAndCube);
    display();
}

struct Variant {
    const char* name;
    void (*draw)();
    Clock::duration spent;
};

// The frames are driven from main; the redisplays the game posts do nothing.
void ignoreRedisplay() {}

// glFinish so that each frame is rendered, not only queued, when it counts.
Clock::duration timeFrames(void (*draw)(), int frames) {
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < frames; ++i) {
        draw();
        glFinish();
    }
    return Clock::now() - start;
}

double framesPerSecond(int frames, Clock::duration spent) {
    return frames / std::chrono::duration<double>(spent).count();
}

int shotsInFlight() {
    int shots = player.projectile ? 1 : 0;
    for (const Ship* ship : fleet) {
        shots += ship->active && ship->projectile ? 1 : 0;
    }
    return shots;
}

}  // namespace

int main(int argc, char** argv) {
    support::keepFreedMemoryForReuse();
    // Unpaced: the pacer reads this on the first frame.
    setenv("SAUCERS_FPS", "0", 1);
    createFleet();
    glutInit(&argc, argv);
    const int frames = argc > 1 ? std::atoi(argv[1]) : defaultFrames;
    if (frames < rounds) {
        std::fprintf(stderr, "usage: %s [frames per variant, at least %d]\n", argv[0], rounds);
        return 2;
    }
    support::init();
    glutDisplayFunc(ignoreRedisplay);

    idle();
    keyboard(fireKey, 0, 0);
    for (int i = 0; i < settleSteps; ++i) {
        idle();
    }

    Variant variants[] = {
        {"scene", sceneOurs, {}},
        {"floor", floorFrame, {}},
        {"freeglut_cylinder", sceneFreeglutCylinder, {}},
        {"freeglut_sphere", sceneFreeglutSphere, {}},
    };
    constexpr int variantCount = sizeof variants / sizeof variants[0];
    for (Variant& v : variants) {
        glutMainLoopEvent();
        timeFrames(v.draw, warmUpFrames);
    }
    const int perRound = frames / rounds;
    for (int r = 0; r < rounds; ++r) {
        for (int k = 0; k < variantCount; ++k) {
            Variant& v = variants[(r + k) % variantCount];
            glutMainLoopEvent();
            v.spent += timeFrames(v.draw, perRound);
        }
    }

    const int timed = perRound * rounds;
    const double scene = framesPerSecond(timed, variants[0].spent);
    const double floor = framesPerSecond(timed, variants[1].spent);
    const double freeglut = framesPerSecond(timed, variants[2].spent);
    const double freeglutSphere = framesPerSecond(timed, variants[3].spent);
    std::printf("frames_per_variant %d\n", timed);
    std::printf("shots_in_flight %d\n", shotsInFlight());
    std::printf("scene_fps %.1f\n", scene);
    std::printf("floor_fps %.1f\n", floor);
    std::printf("freeglut_cylinder_fps %.1f\n", freeglut);
    std::printf("scene_over_floor %.3f\n", scene / floor);
    std::printf("ours_over_freeglut %.3f\n", scene / freeglut);
    std::printf("freeglut_sphere_fps %.1f\n", freeglutSphere);
    std::printf("sphere_ours_over_freeglut %.3f\n", scene / freeglutSphere);
    return 0;
}
