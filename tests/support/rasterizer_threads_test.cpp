#include <gtest/gtest.h>

#include "support/x11/rasterizer_threads.h"

namespace {

using support::Acceleration;
using support::rasterizerThreadsFor;

struct Case {
    const char* name;
    // Null means the variable is unset. An empty string still counts as the player's setting, and
    // the answer is then 0.
    const char* setting;  // LP_NUM_THREADS
    // 0 means unpaced, which matters on larger machines: with 15 CPUs in software a pace of 60
    // gives 4 threads and no pace gives 0.
    int framesPerSecond;
    Acceleration acceleration;
    int cpus;
    int threads;  // 0: llvmpipe's own default
};

// The rows on either side of four CPUs mark the boundaries: 5 paced gives 4, 4 gives 0 paced or
// not, 2 gives 4 paced or not, and 1 gives 0.
const Case cases[] = {
    {"software at the default pace on 15 CPUs", nullptr, 60, Acceleration::software, 15, 4},
    {"software at another set pace", nullptr, 30, Acceleration::software, 64, 4},
    {"five CPUs, one more than asked", nullptr, 60, Acceleration::software, 5, 4},
    {"the player's own count", "2", 60, Acceleration::software, 15, 0},
    {"the player's setting, even empty", "", 60, Acceleration::software, 15, 0},
    {"unpaced keeps every thread", nullptr, 0, Acceleration::software, 15, 0},
    {"graphics hardware", nullptr, 60, Acceleration::accelerated, 15, 0},
    {"a renderer that cannot be told", nullptr, 60, Acceleration::unknown, 15, 0},
    {"four CPUs: llvmpipe's own already", nullptr, 60, Acceleration::software, 4, 0},
    {"four CPUs unpaced", nullptr, 0, Acceleration::software, 4, 0},
    {"two CPUs: more than llvmpipe's own", nullptr, 60, Acceleration::software, 2, 4},
    {"two CPUs unpaced", nullptr, 0, Acceleration::software, 2, 4},
    {"three CPUs unpaced", nullptr, 0, Acceleration::software, 3, 4},
    {"two CPUs, the player's own count", "2", 0, Acceleration::software, 2, 0},
    {"two CPUs on graphics hardware", nullptr, 0, Acceleration::accelerated, 2, 0},
    {"one CPU, where llvmpipe starts none", nullptr, 60, Acceleration::software, 1, 0},
};

TEST(RasterizerThreads, FourInSoftwareWhereThatSavesCpuOrAddsFrames) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rasterizerThreadsFor(c.setting, c.framesPerSecond, c.acceleration, c.cpus), c.threads);
    }
}

}  // namespace
