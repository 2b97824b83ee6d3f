// Without a sound card, a bare device open has alsa-lib and OpenAL Soft
// print about nine lines of errors. The game says it in one line instead.
#include <cstdlib>

#if defined(__linux__)
#include <dlfcn.h>
#endif

#include "sound/sound.h"

namespace sound {

#if defined(__linux__)

namespace {

// alsa-lib's error handler type; declared here so that libasound is needed
// neither to build nor to run.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);

void dropAlsaError(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void quietAudioSystemLog() {
    // Someone who asked for OpenAL Soft's log wants alsa-lib's as well.
    if (std::getenv("ALSOFT_LOGLEVEL")) {
        return;
    }
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    // The same library OpenAL Soft loads, so the handler is the one it sees;
    // kept loaded for the life of the process.
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (!alsa) {
        return;
    }
    using SetHandler = int (*)(AlsaErrorHandler);
    auto setHandler = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
    if (setHandler) {
        setHandler(dropAlsaError);
    }
}

#else

void quietAudioSystemLog() {}

#endif

}  // namespace sound
