/*
 * Implements the drawing and windowing calls so that each one passes through record(), which
 * counts it and, while recording is on, appends it to a list. Everything is held in one shared
 * State, which the recorder functions read and reset. Registered callbacks and the matrix depth
 * are tracked whether or not recording is on, so a test can fetch a callback, run it with
 * recording off and still check that pushes and pops balance.
 */
#include "gl_recorder.h"

#include <algorithm>
#include <initializer_list>
#include <sstream>

#include <GL/glut.h>

#include "support/support.h"

namespace recorder {

namespace {

struct State {
    std::vector<Call> calls;
    bool recording = true;
    std::size_t total = 0;
    int depth = 0;
    int deepest = 0;
    Callbacks callbacks;
};

State& state() {
    // Built on first use, so it is ready even if a call arrives while other globals are still
    // being initialised.
    static State s;
    return s;
}

// Null while recording is off, so that callers fill in nothing and the
// stand-in allocates nothing.
Call* record(const char* name, std::initializer_list<double> args = {}) {
    State& s = state();
    // Counted before the recording check, so callsSinceReset() includes calls that are not kept in
    // the list.
    ++s.total;
    if (!s.recording) {
        return nullptr;
    }
    s.calls.push_back(Call{name, std::vector<double>(args), nullptr, {}, nullptr});
    // The pointer holds only until the next push_back, which may move the list. Callers fill in
    // the extra fields at once and do not keep it.
    return &s.calls.back();
}

}  // namespace

void reset() {
    State& s = state();
    s.calls.clear();
    s.recording = true;
    s.total = 0;
    s.depth = 0;
    s.deepest = 0;
    s.callbacks = Callbacks{};
}

const std::vector<Call>& calls() { return state().calls; }

// Looks only at the kept calls, so those made while recording was off are missing from the result.
std::size_t count(const std::string& name) {
    const auto& all = state().calls;
    return static_cast<std::size_t>(std::count_if(all.begin(), all.end(), [&](const Call& c) { return c.name == name; }));
}

void setRecording(bool on) { state().recording = on; }
std::size_t callsSinceReset() { return state().total; }
int matrixDepth() { return state().depth; }
int deepestMatrixDepth() { return state().deepest; }
const Callbacks& callbacks() { return state().callbacks; }

std::string describe(const Call& call) {
    std::ostringstream out;
    // Nine significant digits are enough to tell any two different floats apart.
    out.precision(9);
    out << call.name << '(';
    for (std::size_t i = 0; i < call.args.size(); ++i) {
        // No comma goes before the first argument, giving for example glTranslatef(0, -5, -30).
        out << (i ? ", " : "") << call.args[i];
    }
    if (!call.text.empty()) {
        out << ", \"" << call.text << '"';
    }
    out << ')';
    return out.str();
}

}  // namespace recorder

using recorder::record;
using recorder::state;

extern "C" {

// Only its address matters: it is the font handle the game passes on.
void* glutBitmapTimesRoman24 = nullptr;

void glClearColor(GLclampf r, GLclampf g, GLclampf b, GLclampf a) { record("glClearColor", {r, g, b, a}); }
// The cast is needed because a braced list of doubles does not accept an integer variable without
// one.
void glClear(GLbitfield mask) { record("glClear", {static_cast<double>(mask)}); }
void glPushMatrix() {
    record("glPushMatrix");
    auto& s = state();
    // The depth rises first and is then compared, so two pushes, a pop and a push leave both depth
    // and deepest at 2.
    s.deepest = std::max(s.deepest, ++s.depth);
}
void glPopMatrix() {
    record("glPopMatrix");
    // Goes below zero if there have been more pops than pushes since the reset.
    --state().depth;
}
void glTranslatef(GLfloat x, GLfloat y, GLfloat z) { record("glTranslatef", {x, y, z}); }
void glRotatef(GLfloat angle, GLfloat x, GLfloat y, GLfloat z) { record("glRotatef", {angle, x, y, z}); }
void glScalef(GLfloat x, GLfloat y, GLfloat z) { record("glScalef", {x, y, z}); }
void glMateriali(GLenum face, GLenum pname, GLint param) {
    record("glMateriali", {static_cast<double>(face), static_cast<double>(pname), static_cast<double>(param)});
}
void glMaterialfv(GLenum face, GLenum pname, const GLfloat* params) {
    // Reads four floats, so params must point to at least that many.
    record("glMaterialfv", {static_cast<double>(face), static_cast<double>(pname), params[0], params[1], params[2], params[3]});
}

void glutInit(int* argc, char** argv) {
    if (recorder::Call* c = record("glutInit", {static_cast<double>(*argc)})) {
        c->pointer = argc;
        // The name is copied only if there is one; an empty or null argument list gives an empty
        // text.
        c->text = (*argc > 0 && argv[0]) ? argv[0] : "";
    }
}
void glutDisplayFunc(void (*callback)()) {
    record("glutDisplayFunc");
    state().callbacks.display = callback;
}
void glutIdleFunc(void (*callback)()) {
    record("glutIdleFunc");
    state().callbacks.idle = callback;
}
void glutKeyboardFunc(void (*callback)(unsigned char, int, int)) {
    record("glutKeyboardFunc");
    state().callbacks.keyboard = callback;
}
void glutSpecialFunc(void (*callback)(int, int, int)) {
    record("glutSpecialFunc");
    state().callbacks.special = callback;
}
// Returns at once, unlike the real loop, so the caller carries on and the test runs the callbacks
// itself.
void glutMainLoop() { record("glutMainLoop"); }
void glutSwapBuffers() { record("glutSwapBuffers"); }
void glutPostRedisplay() { record("glutPostRedisplay"); }

}  // extern "C"

namespace support {

// Not part of State: recorder::reset() leaves both angles as they are.
float angleViewX = 0.0f;
float angleViewY = 0.0f;

void init() { record("init"); }

void textPrintf(float x, float y, void* font, const char* text, const float* color) {
    if (recorder::Call* c = record("textPrintf", {x, y})) {
        c->pointer = font;
        // The text is copied, so the caller may reuse its buffer. The font and colour are kept as
        // bare pointers, and the colour must outlive any later read through it.
        c->text = text;
        c->color = color;
    }
}

void glutSolidCylinder(double length, double radius, int slices, int stacks) {
    record("glutSolidCylinder", {length, radius, static_cast<double>(slices), static_cast<double>(stacks)});
}

void glutSolidSphere(double radius, int slices, int stacks) {
    record("glutSolidSphere", {radius, static_cast<double>(slices), static_cast<double>(stacks)});
}
void glutSolidCube(double size) { record("glutSolidCube", {size}); }

}  // namespace support
