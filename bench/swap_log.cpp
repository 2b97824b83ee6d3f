// Preloaded into the real program: after every glXSwapBuffers it appends
// "monotonic_ns realtime_ns" to the file named by SAUCERS_SWAP_LOG, after a
// first line "# loaded ..." written once the libraries are loaded. Each line
// is one write(2), so a program ended by a signal loses nothing. With
// SAUCERS_SWAP_EXIT set the program ends at its first swap, for profiling
// the start alone.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include <GL/glx.h>

namespace {

using SwapFunction = void (*)(Display*, GLXDrawable);

long long nanoseconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return t.tv_sec * 1000000000LL + t.tv_nsec;
}

int logFile = -1;
bool exitAtSwap = false;

void writeLine(const char* prefix) {
    char line[80];
    const int length = std::snprintf(line, sizeof line, "%s%lld %lld\n", prefix, nanoseconds(CLOCK_MONOTONIC),
                                     nanoseconds(CLOCK_REALTIME));
    if (write(logFile, line, static_cast<size_t>(length)) < 0) {
        logFile = -1;
    }
}

__attribute__((constructor)) void openLog() {
    const char* path = std::getenv("SAUCERS_SWAP_LOG");
    if (path && *path) {
        logFile = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0644);
    }
    if (logFile >= 0) {
        writeLine("# loaded ");
    }
    exitAtSwap = std::getenv("SAUCERS_SWAP_EXIT") != nullptr;
}

}  // namespace

extern "C" void glXSwapBuffers(Display* display, GLXDrawable drawable) {
    static const auto realSwap = reinterpret_cast<SwapFunction>(dlsym(RTLD_NEXT, "glXSwapBuffers"));
    realSwap(display, drawable);
    if (logFile >= 0) {
        writeLine("");
    }
    if (exitAtSwap) {
        _exit(0);
    }
}
