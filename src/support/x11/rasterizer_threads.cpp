#include "support/x11/rasterizer_threads.h"

#include <sched.h>

#include <cstdlib>
#include <string>

#include "support/native/native.h"
#include "support/support.h"
#include "support/x11/renderer_probe.h"

namespace support {

namespace {

// At a steady 60 frames a second a frame's rasterizing is short, and a
// thread a CPU costs more in waking and handing over than it saves: four
// drew the same frames for less CPU than fifteen here. Unpaced, every
// thread counts, so on more CPUs the default stays. On two CPUs four beat
// llvmpipe's own two, paced and unpaced: while the game's thread bins the
// next frame the work of this one is still spread over both.
constexpr int chosenThreads = 4;

int usableCpus() {
    cpu_set_t set;
    CPU_ZERO(&set);
    return sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : 1;
}

}  // namespace

int rasterizerThreadsFor(const char* setting, int framesPerSecond, Acceleration acceleration, int cpus) {
    if (setting || acceleration != Acceleration::software) {
        return 0;
    }
    const bool fewer = framesPerSecond != 0 && cpus > chosenThreads;
    const bool more = cpus >= 2 && cpus < chosenThreads;
    return fewer || more ? chosenThreads : 0;
}

void chooseRasterizerThreads(Acceleration (*probe)()) {
    const char* setting = std::getenv("LP_NUM_THREADS");
    const int framesPerSecond = framesPerSecondFrom(std::getenv("SAUCERS_FPS"));
    const int cpus = usableCpus();
    // Asking the renderer may cost a GLX set-up: only when the rest allows a choice.
    if (rasterizerThreadsFor(setting, framesPerSecond, Acceleration::software, cpus) == 0) {
        return;
    }
    const int threads = rasterizerThreadsFor(setting, framesPerSecond, probe(), cpus);
    if (threads > 0) {
        setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 0);
    }
}

void prepareRenderer() { chooseRasterizerThreads(probeAcceleration); }

}  // namespace support
