// GLUT on a Win32 window: the window procedure turns Windows' messages into
// the game's callbacks, each key through the player's bindings by its X
// name, and the main loop draws a frame whenever one is posted and the
// window can be seen, then runs the game's step once, after the gamepads'
// keys, as the desktop's loop does. While the window is minimized or hidden
// no frame is drawn and the loop sleeps on the message queue: the game
// holds. Paused, the game's own posts are dropped and it takes no step: a
// frame is drawn only when a note changes, the window needs one or the
// view turns.
#include <GL/glut.h>

#include <windowsx.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "support/glut/callbacks.h"
#include "support/native/native.h"
#include "support/platform.h"
#include "support/windows/command_line.h"
#include "support/windows/dpi.h"
#include "support/windows/fullscreen.h"
#include "support/windows/gamepads.h"
#include "support/windows/glut_window.h"
#include "support/windows/keys.h"
#include "support/windows/wgl.h"

namespace support {

namespace {

constexpr const char* windowClassName = "Saucers";
// The icon in resources.rc.
constexpr int iconResource = 1;
// Bounded, so that a pad plugged in wakes nothing yet is seen soon after.
constexpr DWORD heldWaitMs = 100;

struct Timer {
    ULONGLONG dueMs;
    void (*callback)(int);
    int value;
};

struct Window {
    HWND handle = nullptr;
    HDC dc = nullptr;
    HGLRC context = nullptr;
    int width = 0;
    int height = 0;
    bool redisplay = true;
    int pointerX = 0;
    int pointerY = 0;
    unsigned buttonsDown = 0;
    LARGE_INTEGER frequency{};
    LARGE_INTEGER start{};
};

GlutCallbacks& callbacks = glutCallbacks;
Window window;
std::vector<Timer> timers;

// A window program started from a console has no stderr of its own: it
// writes to that console. And Windows' C library buffers stderr that goes
// to a file or a pipe, where a line would show only at exit. Before main,
// so before any line.
int prepareStderr() {
    if (!GetStdHandle(STD_ERROR_HANDLE) && AttachConsole(ATTACH_PARENT_PROCESS)) {
        std::freopen("CONOUT$", "w", stderr);
    }
    return std::setvbuf(stderr, nullptr, _IONBF, 0);
}

const int stderrPrepared = prepareStderr();

void deliver(GlutKey key) {
    if (key.kind == KeyKind::character && callbacks.keyboard) {
        callbacks.keyboard(static_cast<unsigned char>(key.code), window.pointerX, window.pointerY);
    } else if (key.kind == KeyKind::special && callbacks.special) {
        callbacks.special(key.code, window.pointerX, window.pointerY);
    }
}

// A key as the player pressed it, by the name X gives it, to the bindings.
void pressKey(GlutKey key) {
    if (const char* name = keyNameForGlutKey(key)) {
        pressNamedKey(name);
    }
}

// Set in a key message's lParam when the key was already down: a repeat.
constexpr LPARAM keyWasDown = LPARAM{1} << 30;

// F11 is the support layer's own: the game never sees it, and held it is
// one press. Pause has no GLUT code, only its name.
bool keyDown(WPARAM virtualKey, LPARAM flags) {
    if (virtualKey == VK_PAUSE) {
        pressNamedKey("Pause");
        return true;
    }
    const GlutKey key = keyFromVirtualKey(static_cast<unsigned>(virtualKey));
    if (key.kind == KeyKind::none) {
        return false;
    }
    if (key.kind == KeyKind::special && key.code == GLUT_KEY_F11) {
        if (!(flags & keyWasDown)) {
            toggleFullscreen();
        }
    } else {
        pressKey(key);
    }
    return true;
}

void redrawWhilePaused() {
    if (playState().paused) {
        redrawHeldFrame();
    }
}

void resized(int width, int height) {
    if (width <= 0 || height <= 0 || (width == window.width && height == window.height)) {
        return;
    }
    window.width = width;
    window.height = height;
    if (callbacks.reshape) {
        callbacks.reshape(width, height);
    } else {
        glViewport(0, 0, width, height);
    }
    window.redisplay = true;
}

void button(int glutButton, int state, LPARAM position) {
    window.pointerX = GET_X_LPARAM(position);
    window.pointerY = GET_Y_LPARAM(position);
    const unsigned bit = 1u << glutButton;
    if (state == GLUT_DOWN) {
        if (window.buttonsDown == 0) {
            SetCapture(window.handle);
        }
        window.buttonsDown |= bit;
    } else {
        window.buttonsDown &= ~bit;
        if (window.buttonsDown == 0) {
            ReleaseCapture();
        }
    }
    if (callbacks.mouse) {
        callbacks.mouse(glutButton, state, window.pointerX, window.pointerY);
    }
    redrawWhilePaused();
}

void moved(LPARAM position) {
    window.pointerX = GET_X_LPARAM(position);
    window.pointerY = GET_Y_LPARAM(position);
    if (window.buttonsDown != 0 && callbacks.motion) {
        callbacks.motion(window.pointerX, window.pointerY);
        redrawWhilePaused();
    }
}

LRESULT CALLBACK windowProcedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CHAR:
            pressKey(characterKey(static_cast<unsigned>(wParam)));
            return 0;
        case WM_KEYDOWN:
            keyDown(wParam, lParam);
            return 0;
        // F10 comes as a system key; Alt with a key stays Windows' (Alt+F4).
        case WM_SYSKEYDOWN:
            if (wParam == VK_F10 && keyDown(wParam, lParam)) {
                return 0;
            }
            break;
        case WM_LBUTTONDOWN: button(GLUT_LEFT_BUTTON, GLUT_DOWN, lParam); return 0;
        case WM_LBUTTONUP: button(GLUT_LEFT_BUTTON, GLUT_UP, lParam); return 0;
        case WM_MBUTTONDOWN: button(GLUT_MIDDLE_BUTTON, GLUT_DOWN, lParam); return 0;
        case WM_MBUTTONUP: button(GLUT_MIDDLE_BUTTON, GLUT_UP, lParam); return 0;
        case WM_RBUTTONDOWN: button(GLUT_RIGHT_BUTTON, GLUT_DOWN, lParam); return 0;
        case WM_RBUTTONUP: button(GLUT_RIGHT_BUTTON, GLUT_UP, lParam); return 0;
        case WM_MOUSEMOVE: moved(lParam); return 0;
        case WM_SIZE:
            if (wParam != SIZE_MINIMIZED) {
                resized(LOWORD(lParam), HIWORD(lParam));
            }
            return 0;
        case WM_PAINT: {
            PAINTSTRUCT paint;
            BeginPaint(handle, &paint);
            EndPaint(handle, &paint);
            window.redisplay = true;
            return 0;
        }
        case WM_ERASEBKGND:
            return 1;
        case WM_GETMINMAXINFO:
            allowSizeComingBack(*reinterpret_cast<MINMAXINFO*>(lParam));
            return 0;
        case WM_DPICHANGED: {
            const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
            SetWindowPos(handle, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                         suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
            return 0;
        }
        // As on Linux: the window closed ends the game with success.
        case WM_CLOSE:
            std::exit(0);
        default:
            break;
    }
    return DefWindowProcA(handle, message, wParam, lParam);
}

bool registerClass(HINSTANCE instance) {
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = CS_OWNDC | CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(iconResource));
    windowClass.hIconSm = static_cast<HICON>(LoadImageA(instance, MAKEINTRESOURCEA(iconResource), IMAGE_ICON,
                                                        GetSystemMetrics(SM_CXSMICON),
                                                        GetSystemMetrics(SM_CYSMICON), 0));
    windowClass.hCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));  // IDC_ARROW
    windowClass.lpszClassName = windowClassName;
    return RegisterClassExA(&windowClass) != 0;
}

// Minimized, hidden or with nothing of it left to paint (covered whole on a
// desktop that says so), the window draws nothing.
bool windowShows() {
    if (!window.handle || IsIconic(window.handle) || !IsWindowVisible(window.handle)) {
        return false;
    }
    RECT clip;
    return GetClipBox(window.dc, &clip) != NULLREGION;
}

// Due timers run, and the loop's wait ends by the next one.
DWORD runTimers(DWORD longest) {
    const ULONGLONG now = GetTickCount64();
    std::vector<Timer> due;
    for (auto timer = timers.begin(); timer != timers.end();) {
        if (timer->dueMs <= now) {
            due.push_back(*timer);
            timer = timers.erase(timer);
        } else {
            ++timer;
        }
    }
    for (const Timer& timer : due) {
        timer.callback(timer.value);
    }
    DWORD wait = longest;
    for (const Timer& timer : timers) {
        wait = std::min<DWORD>(wait, static_cast<DWORD>(timer.dueMs > now ? timer.dueMs - now : 0));
    }
    return wait;
}

void pumpMessages() {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            std::exit(static_cast<int>(message.wParam));
        }
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

}  // namespace

bool createGlutWindow(const WindowRequest& request, const char* title) {
    const HINSTANCE instance = GetModuleHandleA(nullptr);
    if (!registerClass(instance)) {
        std::fputs("saucers: cannot register the window class\n", stderr);
        return false;
    }
    RECT outer{0, 0, request.width, request.height};
    adjustForDpi(outer, framedStyle, framedExStyle, request.dpi);
    window.handle = CreateWindowExA(framedExStyle, windowClassName, title, framedStyle, request.x, request.y,
                                    outer.right - outer.left, outer.bottom - outer.top, nullptr, nullptr, instance,
                                    nullptr);
    if (!window.handle) {
        std::fputs("saucers: cannot open a window\n", stderr);
        return false;
    }
    window.dc = GetDC(window.handle);
    bool multisampled = false;
    window.context = makeContext(window.dc, request.multisample, &multisampled);
    if (!window.context) {
        std::fputs("saucers: no OpenGL on this display\n", stderr);
        return false;
    }
    if (multisampled) {
        glEnable(GL_MULTISAMPLE);
    }
    RECT client;
    GetClientRect(window.handle, &client);
    window.width = client.right;
    window.height = client.bottom;
    glViewport(0, 0, window.width, window.height);
    ShowWindow(window.handle, SW_SHOWNORMAL);
    SetForegroundWindow(window.handle);
    return true;
}

HWND glutWindow() { return window.handle; }

void redrawHeldFrame() { window.redisplay = true; }

void pressGameKey(GlutKey key) { deliver(key); }

}  // namespace support

using namespace support;

extern "C" {

void glutInit(int* argc, char** argv) {
    becomeDpiAware();
    setAskedGeometry(takeGlutOptions(argc, argv));
    QueryPerformanceFrequency(&window.frequency);
    QueryPerformanceCounter(&window.start);
}

void glutPostRedisplay() {
    if (!playState().paused) {
        window.redisplay = true;
    }
}

void glutTimerFunc(unsigned int milliseconds, void (*timer)(int), int value) {
    timers.push_back({GetTickCount64() + milliseconds, timer, value});
}

// The notes over the field go last, and the frame waits for its time.
void glutSwapBuffers() {
    finishFrame();
    SwapBuffers(window.dc);
    forgetDrawnSolid();
    frameShown();
}

int glutGet(GLenum what) {
    switch (what) {
        case GLUT_WINDOW_WIDTH: return window.width;
        case GLUT_WINDOW_HEIGHT: return window.height;
        case GLUT_WINDOW_X:
        case GLUT_WINDOW_Y: {
            POINT origin{0, 0};
            ClientToScreen(window.handle, &origin);
            return what == GLUT_WINDOW_X ? origin.x : origin.y;
        }
        case GLUT_ELAPSED_TIME: {
            LARGE_INTEGER now;
            QueryPerformanceCounter(&now);
            return static_cast<int>((now.QuadPart - window.start.QuadPart) * 1000 / window.frequency.QuadPart);
        }
        default: return 0;
    }
}

void glutMainLoop() {
    if (!window.handle) {
        std::exit(1);
    }
    for (;;) {
        pumpMessages();
        const DWORD wait = runTimers(heldWaitMs);
        if (!window.redisplay || !callbacks.display || !windowShows()) {
            // A pad's Start button resumes a paused game.
            if (playState().paused) {
                readGamepads();
            }
            MsgWaitForMultipleObjects(0, nullptr, FALSE, wait, QS_ALLINPUT);
            continue;
        }
        window.redisplay = false;
        callbacks.display();
        readGamepads();
        if (callbacks.idle && !playState().paused) {
            callbacks.idle();
        }
    }
}

}  // extern "C"
