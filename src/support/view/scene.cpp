#include "support/view/view.h"

#include <algorithm>

#include <GL/glut.h>


namespace support {

namespace {

// What must stay in view, in eye coordinates on the plane of the play field
// (the scene is moved 5 down and 30 away): the field from x -20 to 20 with
// the saucers' width, from the text line below the cannon to the fleet's top,
// with room for the tilt, which brings the top row nearer and so wider.
constexpr double viewDistance = 30.0;
constexpr double viewLeft = -25.0;
constexpr double viewRight = 25.0;
constexpr double viewBottom = -10.5;
constexpr double viewTop = 18.5;
constexpr double nearPlane = 5.0;
constexpr double farPlane = 100.0;

struct ViewExtent {
    double halfWidth;
    double halfHeight;
};

// The view rectangle fitted to the window's shape without stretching it:
// the tighter axis fits, the other grows.
ViewExtent viewExtent(int width, int height) {
    const double aspect = static_cast<double>(std::max(width, 1)) / std::max(height, 1);
    const double wanted = (viewRight - viewLeft) / (viewTop - viewBottom);
    ViewExtent extent{(viewRight - viewLeft) / 2, (viewTop - viewBottom) / 2};
    if (aspect > wanted) {
        extent.halfWidth = extent.halfHeight * aspect;
    } else {
        extent.halfHeight = extent.halfWidth / aspect;
    }
    return extent;
}

// An off-axis frustum that keeps the whole view rectangle visible at any
// window shape.
void setProjection(int width, int height) {
    const ViewExtent extent = viewExtent(width, height);
    const double centreX = (viewLeft + viewRight) / 2;
    const double centreY = (viewBottom + viewTop) / 2;
    const double scale = nearPlane / viewDistance;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glFrustum((centreX - extent.halfWidth) * scale, (centreX + extent.halfWidth) * scale,
              (centreY - extent.halfHeight) * scale, (centreY + extent.halfHeight) * scale, nearPlane, farPlane);
    glMatrixMode(GL_MODELVIEW);
}

void reshape(int width, int height) {
    glViewport(0, 0, width, height);
    setProjection(width, height);
}

void setLight(GLenum light, const GLfloat (&direction)[4], GLfloat ambient, GLfloat diffuse, GLfloat specular) {
    const GLfloat ambientColor[4] = {ambient, ambient, ambient, 1.0f};
    const GLfloat diffuseColor[4] = {diffuse, diffuse, diffuse, 1.0f};
    const GLfloat specularColor[4] = {specular, specular, specular, 1.0f};
    glLightfv(light, GL_POSITION, direction);
    glLightfv(light, GL_AMBIENT, ambientColor);
    glLightfv(light, GL_DIFFUSE, diffuseColor);
    glLightfv(light, GL_SPECULAR, specularColor);
    glEnable(light);
}

// A key light from the upper left front and a weaker fill from the lower
// right, both directional and fixed to the eye. The ambient part lifts the
// black cannon body off the black background.
void setLighting() {
    const GLfloat keyDirection[4] = {-0.5f, 1.0f, 1.0f, 0.0f};
    const GLfloat fillDirection[4] = {0.8f, -0.4f, 0.6f, 0.0f};
    const GLfloat sceneAmbient[4] = {0.2f, 0.2f, 0.2f, 1.0f};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, sceneAmbient);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    setLight(GL_LIGHT0, keyDirection, 0.3f, 1.0f, 1.0f);
    setLight(GL_LIGHT1, fillDirection, 0.0f, 0.4f, 0.8f);
    glEnable(GL_LIGHTING);
}

// How many pixels one unit of the play field's plane takes.
double pixelsPerUnit(int width, int height) { return std::max(height, 1) / (2 * viewExtent(width, height).halfHeight); }

}  // namespace

double scaleFromUsualWindow(int width, int height) {
    const WindowPlace usual = fitWindow(0, 0, WindowPlace{});
    return pixelsPerUnit(width, height) / pixelsPerUnit(usual.width, usual.height);
}

void prepareScene(int width, int height) {
    setLighting();
    glEnable(GL_DEPTH_TEST);
    // Every solid the game draws is closed and wound counter-clockwise seen
    // from outside, so its back faces lie hidden behind its front: not
    // drawing them halves the triangles a software renderer fills. Only the
    // odd outline pixel that a back face owned goes (one in the first frame).
    glEnable(GL_CULL_FACE);
    setProjection(width, height);
    glLoadIdentity();
    glutReshapeFunc(reshape);
    glutMouseFunc(viewMouse);
    glutMotionFunc(viewMotion);
}

}  // namespace support
