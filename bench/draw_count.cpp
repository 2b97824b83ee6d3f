// Preloaded into a program of the game: counts the triangles and draws it
// submits through glDrawElements and glDrawArrays, and at every
// glXSwapBuffers (or glFinish, for a harness that reads back without
// swapping) appends "draws N triangles T" for the frame to the file named by
// SAUCERS_DRAW_LOG. Strips and fans count as the triangles they make.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include <GL/glx.h>

namespace {

long draws = 0;
long triangles = 0;
int logFile = -1;

__attribute__((constructor)) void openLog() {
    const char* path = std::getenv("SAUCERS_DRAW_LOG");
    if (path && *path) {
        logFile = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0644);
    }
}

void count(GLenum mode, GLsizei vertices) {
    ++draws;
    switch (mode) {
        case GL_TRIANGLES:
            triangles += vertices / 3;
            break;
        case GL_TRIANGLE_STRIP:
        case GL_TRIANGLE_FAN:
        case GL_POLYGON:
            triangles += vertices > 2 ? vertices - 2 : 0;
            break;
        case GL_QUADS:
            triangles += vertices / 4 * 2;
            break;
        case GL_QUAD_STRIP:
            triangles += vertices > 2 ? (vertices - 2) / 2 * 2 : 0;
            break;
        default:
            break;
    }
}

void endFrame() {
    if (logFile >= 0 && draws > 0) {
        char line[80];
        const int length = std::snprintf(line, sizeof line, "draws %ld triangles %ld\n", draws, triangles);
        if (write(logFile, line, static_cast<size_t>(length)) < 0) {
            logFile = -1;
        }
    }
    draws = 0;
    triangles = 0;
}

template <typename Function>
Function real(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" void glDrawElements(GLenum mode, GLsizei vertices, GLenum type, const void* indices) {
    static const auto next = real<void (*)(GLenum, GLsizei, GLenum, const void*)>("glDrawElements");
    count(mode, vertices);
    next(mode, vertices, type, indices);
}

extern "C" void glDrawArrays(GLenum mode, GLint first, GLsizei vertices) {
    static const auto next = real<void (*)(GLenum, GLint, GLsizei)>("glDrawArrays");
    count(mode, vertices);
    next(mode, first, vertices);
}

extern "C" void glFinish() {
    static const auto next = real<void (*)()>("glFinish");
    next();
    endFrame();
}

extern "C" void glXSwapBuffers(Display* display, GLXDrawable drawable) {
    static const auto next = real<void (*)(Display*, GLXDrawable)>("glXSwapBuffers");
    next(display, drawable);
    endFrame();
}
