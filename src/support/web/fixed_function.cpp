// The fixed-function calls as state on the CPU side. Nothing here talks to
// WebGL but glClear, which draws: the renderer reads this state at each draw
// and sends only what changed.
#include <GL/gl.h>

#include <cstring>

#include "support/web/fixed_function.h"
#include "support/web/matrix.h"
#include "support/web/renderer.h"

namespace support::web {

namespace {

// The calls below write this one object and fixedFunction hands it out by const reference, so a
// reader that keeps the reference sees later changes too.
FixedFunction state;

// The top matrix of the stack that glMatrixMode chose. It points into that stack, so after a push
// or a pop an earlier result still names the old slot and the caller must ask again.
float* current() {
    return state.projectionMode ? state.projection[state.projectionTop] : state.modelview[state.modelviewTop];
}

// A change of the current matrix that the renderer must hear of: the
// modelview goes with every draw anyway.
void currentChanged() {
    if (state.projectionMode) {
        ++state.projectionRevision;
    }
}

void copy4(float* to, const GLfloat* from) { std::memcpy(to, from, 4 * sizeof(float)); }

void set4(float* to, float a, float b, float c, float d) {
    to[0] = a;
    to[1] = b;
    to[2] = c;
    to[3] = d;
}

// With lightCount at 2, GL_LIGHT1 gives index 1 and 0x4002 gives null. The lower bound is tested
// first because GLenum is unsigned and the subtraction would wrap. Null also tells glEnable that a
// capability is no light.
Light* lightFor(GLenum light) {
    if (light < GL_LIGHT0 || light >= GL_LIGHT0 + lightCount) {
        return nullptr;
    }
    return &state.lights[light - GL_LIGHT0];
}

}  // namespace

const FixedFunction& fixedFunction() { return state; }
const float* currentModelview() { return state.modelview[state.modelviewTop]; }
const float* currentProjection() { return state.projection[state.projectionTop]; }

// GL's initial values, where the light and the material tables start.
void resetFixedFunction(int width, int height) {
    // Every field becomes zero, revisions, stack tops and flags included, so only values that
    // start otherwise are set below. The identity is needed just in the bottom slots: a push fills
    // a higher slot before it becomes readable as the current matrix.
    state = FixedFunction{};
    loadIdentity(state.modelview[0]);
    loadIdentity(state.projection[0]);
    for (int i = 0; i < lightCount; ++i) {
        Light& light = state.lights[i];
        // A w of 0 makes the light directional, shining from the viewer's side along the z axis.
        set4(light.position, 0.0f, 0.0f, 1.0f, 0.0f);
        set4(light.ambient, 0.0f, 0.0f, 0.0f, 1.0f);
        // As in GL, light 0 starts white and the rest black, so enabling light 1 alone adds
        // nothing until its colours are set.
        const float on = i == 0 ? 1.0f : 0.0f;
        set4(light.diffuse, on, on, on, 1.0f);
        set4(light.specular, on, on, on, 1.0f);
    }
    set4(state.sceneAmbient, 0.2f, 0.2f, 0.2f, 1.0f);
    set4(state.material.ambient, 0.2f, 0.2f, 0.2f, 1.0f);
    set4(state.material.diffuse, 0.8f, 0.8f, 0.8f, 1.0f);
    set4(state.material.specular, 0.0f, 0.0f, 0.0f, 1.0f);
    state.viewport[2] = width;
    state.viewport[3] = height;
}

}  // namespace support::web

using namespace support::web;

extern "C" {

void glClearColor(GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha) {
    set4(state.clearColor, red, green, blue, alpha);
}

void glClear(GLbitfield mask) { clearFrame((mask & GL_COLOR_BUFFER_BIT) != 0, (mask & GL_DEPTH_BUFFER_BIT) != 0); }

// A light is enabled by its own enum, so lightFor serves as the last test and an unknown
// capability changes nothing. The lighting switch and the lights share one revision; depth test
// and culling have none.
void glEnable(GLenum capability) {
    if (capability == GL_DEPTH_TEST) {
        state.depthTest = true;
    } else if (capability == GL_CULL_FACE) {
        state.cullFace = true;
    } else if (capability == GL_LIGHTING) {
        state.lighting = true;
        ++state.lightingRevision;
    } else if (Light* light = lightFor(capability)) {
        light->enabled = true;
        ++state.lightingRevision;
    }
}

void glViewport(GLint x, GLint y, GLsizei width, GLsizei height) {
    // A refused call leaves all four old values, not just the size.
    if (width < 0 || height < 0) {
        return;
    }
    state.viewport[0] = x;
    state.viewport[1] = y;
    state.viewport[2] = width;
    state.viewport[3] = height;
}

void glMatrixMode(GLenum mode) {
    if (mode == GL_MODELVIEW || mode == GL_PROJECTION) {
        state.projectionMode = mode == GL_PROJECTION;
    }
}

void glLoadIdentity() {
    loadIdentity(current());
    currentChanged();
}

// As GL does, a push onto a full stack and a pop of its last matrix are
// ignored.
void glPushMatrix() {
    // A reference, so that moving it moves what current() returns.
    int& top = state.projectionMode ? state.projectionTop : state.modelviewTop;
    const int depth = state.projectionMode ? projectionStackDepth : modelviewStackDepth;
    // The top stays a valid index: with a depth of 4, pushes take it from 0 to 3, and at 3 the
    // next one is ignored.
    if (top + 1 >= depth) {
        return;
    }
    // Taken before the top moves, since current() names the new slot afterwards. The copy leaves
    // the current matrix with the same values, so no change is reported.
    const float* below = current();
    ++top;
    std::memcpy(current(), below, 16 * sizeof(float));
}

void glPopMatrix() {
    int& top = state.projectionMode ? state.projectionTop : state.modelviewTop;
    if (top == 0) {
        return;
    }
    --top;
    // Unlike a push, a pop can uncover a matrix with other values.
    currentChanged();
}

void glTranslatef(GLfloat x, GLfloat y, GLfloat z) {
    translate(current(), x, y, z);
    currentChanged();
}

void glRotatef(GLfloat angle, GLfloat x, GLfloat y, GLfloat z) {
    rotate(current(), angle, x, y, z);
    currentChanged();
}

void glScalef(GLfloat x, GLfloat y, GLfloat z) {
    scale(current(), x, y, z);
    currentChanged();
}

void glFrustum(GLdouble left, GLdouble right, GLdouble bottom, GLdouble top, GLdouble nearVal, GLdouble farVal) {
    frustum(current(), left, right, bottom, top, nearVal, farVal);
    currentChanged();
}

// A position is kept in eye coordinates, moved by the modelview in effect now.
void glLightfv(GLenum which, GLenum name, const GLfloat* params) {
    Light* light = lightFor(which);
    if (!light) {
        return;
    }
    switch (name) {
        case GL_POSITION:
            // The modelview is used even while the projection is the current matrix. Later changes
            // of the modelview do not move the light; the position has to be set again for that.
            transformPoint(currentModelview(), params, light->position);
            break;
        case GL_AMBIENT:
            copy4(light->ambient, params);
            break;
        case GL_DIFFUSE:
            copy4(light->diffuse, params);
            break;
        case GL_SPECULAR:
            copy4(light->specular, params);
            break;
        default:
            // Leaving here skips the revision, so an unknown name does not count as a change.
            return;
    }
    ++state.lightingRevision;
}

void glLightModelfv(GLenum name, const GLfloat* params) {
    if (name == GL_LIGHT_MODEL_AMBIENT) {
        copy4(state.sceneAmbient, params);
        ++state.lightingRevision;
    }
}

void glMaterialfv(GLenum face, GLenum name, const GLfloat* params) {
    if (face != GL_FRONT) {
        return;
    }
    Material& material = state.material;
    switch (name) {
        case GL_AMBIENT:
            copy4(material.ambient, params);
            break;
        case GL_DIFFUSE:
            copy4(material.diffuse, params);
            break;
        case GL_SPECULAR:
            copy4(material.specular, params);
            break;
        case GL_SHININESS:
            // GL refuses a shininess outside 0 to 128.
            if (params[0] < 0.0f || params[0] > 128.0f) {
                // The old shininess and the revision both stay; 0 and 128 themselves are accepted.
                return;
            }
            material.shininess = params[0];
            break;
        default:
            return;
    }
    ++state.materialRevision;
}

void glMateriali(GLenum face, GLenum name, GLint param) {
    // One value is enough for GL_SHININESS, the name whose case reads only params[0]: 50 arrives
    // as 50.0f.
    const GLfloat asFloat = static_cast<GLfloat>(param);
    glMaterialfv(face, name, &asFloat);
}

}  // extern "C"
