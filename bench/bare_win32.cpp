// The Windows floor: a bare Win32 program that opens the game's window (the
// same title and client size, double-buffered RGB with depth through WGL)
// and shows a cleared frame, for the bench's Windows rows to set beside the
// game as the bare GLUT program stands beside it on Linux. The frame is a
// mid grey, so that a frame drawn can be told from none on the screen.
//   saucers_bare_win32.exe         one frame, then waits until it is ended
//   saucers_bare_win32.exe loop    clears and swaps as fast as it can
#include <windows.h>

#include <GL/gl.h>

#include <cstring>

namespace {

constexpr int clientWidth = 1280;
constexpr int clientHeight = 640;
constexpr float grey = 0.5f;

LRESULT CALLBACK handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

HWND openWindow(HINSTANCE instance) {
    WNDCLASSA windowClass{};
    windowClass.style = CS_OWNDC;
    windowClass.lpfnWndProc = handle;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.lpszClassName = "SaucersBareWin32";
    RegisterClassA(&windowClass);
    RECT frame{0, 0, clientWidth, clientHeight};
    AdjustWindowRect(&frame, WS_OVERLAPPEDWINDOW, FALSE);
    return CreateWindowA(windowClass.lpszClassName, "Saucers", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                         frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr, instance, nullptr);
}

bool makeContext(HDC dc) {
    PIXELFORMATDESCRIPTOR format{};
    format.nSize = sizeof format;
    format.nVersion = 1;
    format.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    format.iPixelType = PFD_TYPE_RGBA;
    format.cColorBits = 24;
    format.cDepthBits = 24;
    format.iLayerType = PFD_MAIN_PLANE;
    const int chosen = ChoosePixelFormat(dc, &format);
    if (chosen == 0 || !SetPixelFormat(dc, chosen, &format)) {
        return false;
    }
    const HGLRC context = wglCreateContext(dc);
    return context && wglMakeCurrent(dc, context);
}

void clearAndSwap(HDC dc) {
    glClearColor(grey, grey, grey, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SwapBuffers(dc);
}

// False once the window has closed.
bool takeMessages(bool wait) {
    MSG message;
    if (wait) {
        if (GetMessageA(&message, nullptr, 0, 0) <= 0) {
            return false;
        }
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            return false;
        }
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return true;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int) {
    const bool loop = std::strcmp(commandLine, "loop") == 0;
    const HWND window = openWindow(instance);
    if (!window) {
        return 1;
    }
    const HDC dc = GetDC(window);
    if (!makeContext(dc)) {
        return 1;
    }
    clearAndSwap(dc);
    while (takeMessages(!loop)) {
        if (loop) {
            clearAndSwap(dc);
        }
    }
    return 0;
}
