// Preloaded into the real program: counts the calls of glutPostRedisplay
// and glXSwapBuffers in a file named by SAUCERS_COUNT_FILE, two 64-bit
// numbers in that order, updated in place so that a test can read them at
// any moment. With no frame drawn and no key sent, the only caller of
// glutPostRedisplay is the game's step: the first count is then its steps.
// With SAUCERS_STOP_AFTER_SWAPS=N the process stops itself (SIGSTOP) once
// its N-th frame is on the X server: a picture of exactly that frame.
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

#include <GL/glx.h>

namespace {

enum Count { posts, swaps, countCount };

std::uint64_t* counts = nullptr;
std::uint64_t swapsDone = 0;

void add(Count which) {
    if (counts) {
        __atomic_fetch_add(&counts[which], 1, __ATOMIC_RELAXED);
    }
}

__attribute__((constructor)) void mapCounts() {
    const char* path = std::getenv("SAUCERS_COUNT_FILE");
    if (!path || !*path) {
        return;
    }
    const int file = open(path, O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0) {
        return;
    }
    const size_t size = countCount * sizeof(std::uint64_t);
    if (ftruncate(file, static_cast<off_t>(size)) == 0) {
        void* mapped = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, file, 0);
        if (mapped != MAP_FAILED) {
            counts = static_cast<std::uint64_t*>(mapped);
        }
    }
    close(file);
}

template <typename Function>
Function next(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" void glutPostRedisplay() {
    static const auto post = next<void (*)()>("glutPostRedisplay");
    add(posts);
    post();
}

extern "C" void glXSwapBuffers(Display* display, GLXDrawable drawable) {
    static const auto swap = next<void (*)(Display*, GLXDrawable)>("glXSwapBuffers");
    static const char* stopAfter = std::getenv("SAUCERS_STOP_AFTER_SWAPS");
    swap(display, drawable);
    add(swaps);
    if (stopAfter && ++swapsDone == std::strtoull(stopAfter, nullptr, 10)) {
        XSync(display, False);
        raise(SIGSTOP);
    }
}
