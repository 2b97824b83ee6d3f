#include "support/view/view.h"

#include <algorithm>
#include <cstdlib>

#include <GL/glut.h>

#include "support/support.h"

namespace support {

float angleViewX = startAngleViewX;
float angleViewY = startAngleViewY;

namespace {

constexpr float dragDegreesPerPixel = 0.3f;
constexpr float minAngleViewX = -60.0f;
constexpr float maxAngleViewX = 30.0f;
constexpr float maxAngleViewY = 45.0f;

// Close to what desktops use; a hand that moves a few pixels between the two
// clicks still means one place.
constexpr long long doubleClickMilliseconds = 400;
constexpr int doubleClickSlop = 4;

bool near(int x, int y, int toX, int toY) {
    return std::abs(x - toX) <= doubleClickSlop && std::abs(y - toY) <= doubleClickSlop;
}

void resetView(MouseView& view) {
    view.angleX = startAngleViewX;
    view.angleY = startAngleViewY;
}

bool isDoubleClick(const MouseView& view, int x, int y, long long time) {
    const long long since = time - view.clickTime;
    return view.clickPending && since >= 0 && since <= doubleClickMilliseconds && near(x, y, view.clickX, view.clickY);
}

MouseView mouseView;

void publishAngles() {
    angleViewX = mouseView.angleX;
    angleViewY = mouseView.angleY;
}

MouseButton buttonFrom(int glutButton) {
    if (glutButton == GLUT_LEFT_BUTTON) {
        return MouseButton::left;
    }
    if (glutButton == GLUT_RIGHT_BUTTON) {
        return MouseButton::right;
    }
    return MouseButton::other;
}

}  // namespace

void pressButton(MouseView& view, MouseButton button, int x, int y, long long time) {
    if (button == MouseButton::right) {
        resetView(view);
        return;
    }
    if (button != MouseButton::left) {
        return;
    }
    if (isDoubleClick(view, x, y, time)) {
        resetView(view);
        view.clickPending = false;
    } else {
        view.clickPending = true;
        view.clickTime = time;
        view.clickX = x;
        view.clickY = y;
    }
    view.dragging = true;
    view.dragX = x;
    view.dragY = y;
}

void releaseButton(MouseView& view, MouseButton button) {
    if (button == MouseButton::left) {
        view.dragging = false;
    }
}

void movePointer(MouseView& view, int x, int y) {
    if (!view.dragging) {
        return;
    }
    // A press that became a drag is no click.
    if (view.clickPending && !near(x, y, view.clickX, view.clickY)) {
        view.clickPending = false;
    }
    view.angleY = std::clamp(view.angleY + (x - view.dragX) * dragDegreesPerPixel, -maxAngleViewY, maxAngleViewY);
    view.angleX = std::clamp(view.angleX + (y - view.dragY) * dragDegreesPerPixel, minAngleViewX, maxAngleViewX);
    view.dragX = x;
    view.dragY = y;
}

void viewMouse(int button, int state, int x, int y) {
    if (state == GLUT_DOWN) {
        pressButton(mouseView, buttonFrom(button), x, y, glutGet(GLUT_ELAPSED_TIME));
    } else {
        releaseButton(mouseView, buttonFrom(button));
    }
    publishAngles();
}

void viewMotion(int x, int y) {
    movePointer(mouseView, x, y);
    publishAngles();
}

}  // namespace support
