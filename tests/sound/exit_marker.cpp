// Preloaded into the real program: creates the file named by
// SAUCERS_EXIT_MARKER when the process runs the libraries' clean-up at exit.
// An exit that has left a thread inside the sound library must skip that
// clean-up, which would free what the thread still uses.
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

namespace {

__attribute__((destructor)) void markLibraryCleanUp() {
    const char* path = std::getenv("SAUCERS_EXIT_MARKER");
    if (path && *path) {
        const int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            close(fd);
        }
    }
}

}  // namespace
