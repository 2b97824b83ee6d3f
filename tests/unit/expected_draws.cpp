/*
 * Builds the exact list of GL and GLUT calls that a saucer, the cannon or a shot must issue, and
 * compares such a list with a recording. The builders read the object's fields when they are
 * called, so the object must still be in the state it was drawn in. Arguments are held as doubles,
 * enums included, and are compared without tolerance.
 */
#include <gtest/gtest.h>

#include "expected_draws.h"

#include <GL/glut.h>

#include <sstream>

namespace {

constexpr double front = GL_FRONT;
constexpr double shininess = GL_SHININESS;
constexpr double diffuse = GL_DIFFUSE;
constexpr double specular = GL_SPECULAR;

ExpectedCall material(double which, const Rgb& c) { return {"glMaterialfv", {front, which, c.red, c.green, c.blue, 1.0}}; }
ExpectedCall shine(double value) { return {"glMateriali", {front, shininess, value}}; }
ExpectedCall translate(const Vec3& p) { return {"glTranslatef", {p.x, p.y, p.z}}; }

const ExpectedCall push{"glPushMatrix", {}};
const ExpectedCall pop{"glPopMatrix", {}};
// 0.05 has no exact binary form, so the comparison holds only if the recorded value is the double
// 0.05 and not a widened float.
const ExpectedCall bolt{"glutSolidCylinder", {0.5, 0.05, 16, 16}};

// Copies the expected call into a recorder::Call, so that both halves of a failure message are
// formatted by the same describe.
std::string describeExpected(const ExpectedCall& call) {
    recorder::Call c;
    c.name = call.name;
    c.args = call.args;
    return recorder::describe(c);
}

}  // namespace

// Body and dome each have a push and pop of their own inside the saucer's, so the body's squash to
// 0.25 does not reach the dome. The heading takes no part in the list.
CallList saucerDraw(const Ship& s) {
    return {
        push,
        translate(s.position),
        push,
        shine(0),
        material(diffuse, s.bodyDiffuse),
        material(specular, s.bodySpecular),
        {"glScalef", {1, 0.25, 1}},
        {"glutSolidSphere", {1.0, 16, 16}},
        pop,
        push,
        shine(96),
        {"glTranslatef", {0, 0.25, 0}},
        material(diffuse, s.domeDiffuse),
        material(specular, s.domeSpecular),
        {"glScalef", {1, 0.75, 1}},
        {"glutSolidSphere", {0.5, 16, 16}},
        pop,
        pop,
    };
}

// The barrel is rotated before it is moved out by 0.5, so it swings about the cannon's centre
// instead of turning on the spot.
CallList cannonDraw(const PlayerShip& c) {
    return {
        push,
        translate(c.position),
        push,
        shine(0),
        material(diffuse, c.bodyDiffuse),
        material(specular, c.bodySpecular),
        {"glScalef", {1, 0.5, 1}},
        {"glutSolidCube", {1.0}},
        pop,
        push,
        shine(96),
        {"glTranslatef", {0, 0.25, 0}},
        material(diffuse, c.domeDiffuse),
        material(specular, c.domeSpecular),
        {"glScalef", {1, 0.75, 1}},
        {"glutSolidSphere", {0.25, 16, 16}},
        pop,
        push,
        shine(96),
        {"glRotatef", {c.heading, 0, 0, 1}},
        {"glTranslatef", {0, 0.5, 0}},
        material(diffuse, c.domeDiffuse),
        material(specular, c.domeSpecular),
        bolt,
        pop,
        pop,
    };
}

CallList shotDraw(const Projectile& p) {
    return {
        push,
        shine(96),
        material(diffuse, p.color),
        translate(p.position),
        push,
        {"glRotatef", {p.heading, 0, 0, 1}},
        bolt,
        pop,
        pop,
    };
}

::testing::AssertionResult sameCalls(const std::vector<recorder::Call>& actual, const CallList& expected) {
    // Comparing the common length first reports a missing or extra call at the place where the
    // lists part. The size message is left for a list that is a prefix of the other, such as 3
    // matching calls where 5 were expected.
    const std::size_t n = std::min(actual.size(), expected.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (actual[i].name != expected[i].name || actual[i].args != expected[i].args) {
            return ::testing::AssertionFailure() << "call " << i << ": got " << recorder::describe(actual[i])
                                                 << ", expected " << describeExpected(expected[i]);
        }
    }
    if (actual.size() != expected.size()) {
        return ::testing::AssertionFailure() << "got " << actual.size() << " calls, expected " << expected.size();
    }
    return ::testing::AssertionSuccess();
}
