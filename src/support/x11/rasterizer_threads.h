// How many rasterizer threads Mesa's software renderer is asked for.
// Internal to the x11 room.
#pragma once

#include "support/controls/controls.h"

namespace support {

// The LP_NUM_THREADS the game asks for, or 0 to leave llvmpipe its own one
// thread a CPU: only in software and never over the player's own setting;
// fewer than its own at a set pace (not SAUCERS_FPS=0) on a machine with
// more CPUs, more than its own on two or three CPUs at any pace.
int rasterizerThreadsFor(const char* setting, int framesPerSecond, Acceleration acceleration, int cpus);

// Sets LP_NUM_THREADS in the environment as rasterizerThreadsFor says, for
// this process's CPUs and pace; asks `probe` only when the answer hangs on
// it. Before GLUT starts, since the GL driver reads it then.
void chooseRasterizerThreads(Acceleration (*probe)());

}  // namespace support
