/*
 * Chooses a window's pixel format and makes its OpenGL context, multisampled if asked for and
 * possible. Listing multisampled formats takes a WGL extension that is found through a current
 * context, so a throwaway window is opened once to fetch it and to learn whether the renderer is
 * software. The answers stay in probe for the life of the process.
 */
#include "support/windows/wgl.h"

#include <GL/gl.h>
#include <GL/wglext.h>

#include <cstring>
#include <initializer_list>

namespace support {

namespace {

constexpr BYTE colorBits = 24;
constexpr BYTE depthBits = 24;
constexpr int samples = 4;
constexpr const char* probeClass = "SaucersProbe";

struct Probe {
    bool done = false;
    Acceleration acceleration = Acceleration::unknown;
    PFNWGLCHOOSEPIXELFORMATARBPROC choosePixelFormat = nullptr;
};

Probe probe;

PIXELFORMATDESCRIPTOR plainFormat() {
    PIXELFORMATDESCRIPTOR format{};
    format.nSize = sizeof format;
    format.nVersion = 1;
    format.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    format.iPixelType = PFD_TYPE_RGBA;
    format.cColorBits = colorBits;
    format.cDepthBits = depthBits;
    format.iLayerType = PFD_MAIN_PLANE;
    return format;
}

// The format must be set before wglCreateContext is called on the same device context.
bool setPlainFormat(HDC dc) {
    const PIXELFORMATDESCRIPTOR format = plainFormat();
    const int chosen = ChoosePixelFormat(dc, &format);
    return chosen != 0 && SetPixelFormat(dc, chosen, &format);
}

// Matches any part of the name, since drivers add versions and other details to it. A name not
// listed counts as accelerated, and only a missing one as unknown.
Acceleration accelerationOf(const char* renderer) {
    if (!renderer) {
        return Acceleration::unknown;
    }
    for (const char* software : {"llvmpipe", "softpipe", "swrast", "GDI Generic"}) {
        if (std::strstr(renderer, software)) {
            return Acceleration::software;
        }
    }
    return Acceleration::accelerated;
}

// A pixel format is set once per window: the question needs a window of its
// own, and the multisampled formats can only be listed from a context.
void runProbe() {
    // Set first, so a probe that fails at any step is not repeated: acceleration stays unknown and
    // the function pointer null.
    probe.done = true;
    const HINSTANCE instance = GetModuleHandleA(nullptr);
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = probeClass;
    RegisterClassA(&windowClass);
    const HWND window = CreateWindowA(probeClass, "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, instance, nullptr);
    if (!window) {
        return;
    }
    const HDC dc = GetDC(window);
    if (setPlainFormat(dc)) {
        if (const HGLRC context = wglCreateContext(dc)) {
            wglMakeCurrent(dc, context);
            // This string and the function address below can be had only while a context is
            // current.
            probe.acceleration = accelerationOf(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
            probe.choosePixelFormat =
                reinterpret_cast<PFNWGLCHOOSEPIXELFORMATARBPROC>(
                    reinterpret_cast<void*>(wglGetProcAddress("wglChoosePixelFormatARB")));
            wglMakeCurrent(nullptr, nullptr);
            wglDeleteContext(context);
        }
    }
    // The order matters: the device context goes back while its window exists, and the class can
    // be unregistered only once its window is gone.
    ReleaseDC(window, dc);
    DestroyWindow(window);
    UnregisterClassA(probeClass, instance);
}

const Probe& probed() {
    if (!probe.done) {
        runProbe();
    }
    return probe;
}

bool setMultisampledFormat(HDC dc) {
    const PFNWGLCHOOSEPIXELFORMATARBPROC choose = probed().choosePixelFormat;
    if (!choose) {
        return false;
    }
    // Pairs of name and value, ended by the zero. The sample count is a minimum, so the format
    // found may have more than 4.
    const int attributes[] = {WGL_DRAW_TO_WINDOW_ARB, GL_TRUE, WGL_SUPPORT_OPENGL_ARB, GL_TRUE,
                              WGL_DOUBLE_BUFFER_ARB,  GL_TRUE, WGL_PIXEL_TYPE_ARB,     WGL_TYPE_RGBA_ARB,
                              WGL_COLOR_BITS_ARB,     colorBits, WGL_DEPTH_BITS_ARB,   depthBits,
                              WGL_SAMPLE_BUFFERS_ARB, 1,       WGL_SAMPLES_ARB,        samples,
                              0};
    int chosen = 0;
    UINT count = 0;
    // The call can succeed and still match nothing, so the count is checked as well.
    if (!choose(dc, attributes, nullptr, 1, &chosen, &count) || count == 0) {
        return false;
    }
    PIXELFORMATDESCRIPTOR format{};
    // The format was chosen by its number alone; SetPixelFormat also wants a descriptor, filled in
    // here from that number.
    DescribePixelFormat(dc, chosen, sizeof format, &format);
    return SetPixelFormat(dc, chosen, &format) != FALSE;
}

}  // namespace

// The first probe leaves no context current on the calling thread, so it belongs before the
// window's own context is made; later calls only read the stored answer.
Acceleration probeAcceleration() { return probed().acceleration; }

HGLRC makeContext(HDC dc, bool multisample, bool* multisampled) {
    *multisampled = multisample && setMultisampledFormat(dc);
    // Reached with the format still unset if multisampling was not asked for or failed, so the
    // plain one can still be set.
    if (!*multisampled && !setPlainFormat(dc)) {
        return nullptr;
    }
    const HGLRC context = wglCreateContext(dc);
    // A context is returned only once it is current; one that cannot be made so is deleted here,
    // and the caller gets null.
    if (context && !wglMakeCurrent(dc, context)) {
        wglDeleteContext(context);
        return nullptr;
    }
    return context;
}

}  // namespace support
