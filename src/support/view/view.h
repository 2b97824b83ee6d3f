// What every platform's window shows the field through: the projection and
// lights, the view turned by the mouse (which owns the game's two view
// angles), and the window's size and place, held to the screen. Plain code
// over GL and GLUT.
#pragma once

namespace support {

// The scene's frame: the projection that keeps the field in view and the
// lights.

constexpr const char* windowTitle = "Saucers";

// Lights, depth test, the projection for a window of the given size, the
// modelview matrix current and cleared, and the reshape and mouse callbacks.
// Each target adds what its GL needs on top (local viewer, normalizing).
void prepareScene(int width, int height);

// How many times larger one unit of the play field's plane is in a window of
// the given size than in the usual window: the line of text keeps its size
// beside the scene by it, on the desktop and in the browser.
double scaleFromUsualWindow(int width, int height);

// The view angles under the mouse. Dragging with the left button turns the
// view within limits; a right click or a left double click puts it back where
// it started.

// A slight tilt, the top of the field toward the viewer, so that the saucers
// show their domes and the scene reads as 3-D.
constexpr float startAngleViewX = 12.0f;
constexpr float startAngleViewY = 0.0f;

enum class MouseButton { left, right, other };

struct MouseView {
    float angleX = startAngleViewX;
    float angleY = startAngleViewY;
    bool dragging = false;
    int dragX = 0;
    int dragY = 0;
    // A left press that a second one, soon and close by, makes a double click.
    bool clickPending = false;
    long long clickTime = 0;
    int clickX = 0;
    int clickY = 0;
};

// Times are in milliseconds, from any fixed start.
void pressButton(MouseView& view, MouseButton button, int x, int y, long long time);
void releaseButton(MouseView& view, MouseButton button);
void movePointer(MouseView& view, int x, int y);

// GLUT mouse and motion callbacks over the exported angleViewX and angleViewY.
void viewMouse(int button, int state, int x, int y);
void viewMotion(int x, int y);

// Where the window goes and how large it is.

struct WindowPlace {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The window for a request as GLUT reports it after -geometry: a size of 0
// or 1 on either side, or GLUT's own 300 by 300, means none was asked for and
// gives our default. The window is held to the screen and to what the X
// protocol can address; an asked position is kept where the window fits
// there, otherwise it moves only as far as it must. On a dense screen
// (`density` screen pixels to a 96-dpi pixel) the default is that much
// larger, as far as the screen holds it at its shape, and never smaller
// than on a 96-dpi screen; an asked size is kept as asked.
WindowPlace fitWindow(int screenWidth, int screenHeight, WindowPlace asked, double density = 1.0);

// What a window manager adds around a window: its title bar and borders.
struct FrameExtents {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

// The same, with the window's frame held to `area` (the part of the screen
// windows may take, less panels and docks) instead of the window to the
// screen. The place asked and the place returned are the frame's outer
// corner, as a window manager reads a window's place; the size is the
// window's own.
WindowPlace fitWindow(WindowPlace area, FrameExtents frame, WindowPlace asked, double density = 1.0);

}  // namespace support
