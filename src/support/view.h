// Internal to the support layer: the view angles under the mouse. Dragging
// with the left button turns the view within limits; a right click or a left
// double click puts it back where it started.
#pragma once

namespace support {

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

}  // namespace support
