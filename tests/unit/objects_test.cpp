/*
 * Checks the saucer, the cannon and their shots as single objects, without the fixture that resets
 * the game. It covers starting values, the heading found by aimAt, the velocity that fire derives
 * from the heading, replacement of a shot, and the draw calls. Each test that fires gives the shot
 * back with destroyProjectile before its owner goes out of scope. Most numbers are compared
 * exactly, so a change in the precision or order of the arithmetic can fail a test even when the
 * picture looks the same.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "expected_draws.h"
#include "game_fixture.h"

namespace {

// Exact comparison, except that -0 and 0 count as equal, so the sign of a zero component does not
// matter.
void expectVec(const Vec3& v, float x, float y, float z) {
    EXPECT_EQ(v.x, x);
    EXPECT_EQ(v.y, y);
    EXPECT_EQ(v.z, z);
}

void expectRgb(const Rgb& c, float r, float g, float b) {
    EXPECT_EQ(c.red, r);
    EXPECT_EQ(c.green, g);
    EXPECT_EQ(c.blue, b);
}

TEST(ShipConstruction, SaucerStartsActiveWithoutShotAndWithItsColours) {
    const Ship ship(3.0f, 4.0f, 5.0f);
    EXPECT_TRUE(ship.active);
    EXPECT_EQ(ship.projectile, nullptr);
    expectVec(ship.position, 3.0f, 4.0f, 5.0f);
    EXPECT_EQ(ship.heading, 0.0f);
    expectVec(ship.step, 0.1f, -0.5f, 0.0f);
    expectRgb(ship.bodyDiffuse, 0.0f, 0.5f, 0.0f);
    expectRgb(ship.bodySpecular, 0.1f, 0.1f, 0.1f);
    expectRgb(ship.domeDiffuse, 0.8f, 0.8f, 0.8f);
    expectRgb(ship.domeSpecular, 0.5f, 0.5f, 0.5f);
}

TEST(ShipConstruction, CannonStartsAtOriginBlackAndWhite) {
    const PlayerShip cannon;
    EXPECT_TRUE(cannon.active);
    EXPECT_EQ(cannon.projectile, nullptr);
    expectVec(cannon.position, 0.0f, 0.0f, 0.0f);
    EXPECT_EQ(cannon.heading, 0.0f);
    expectVec(cannon.step, 1.0f, 0.0f, 0.0f);
    expectRgb(cannon.bodyDiffuse, 0.0f, 0.0f, 0.0f);
    expectRgb(cannon.bodySpecular, 0.1f, 0.1f, 0.1f);
    expectRgb(cannon.domeDiffuse, 1.0f, 1.0f, 1.0f);
    expectRgb(cannon.domeSpecular, 0.75f, 0.75f, 0.75f);
}

// A saucer, its target, and the heading and shot velocity that must follow. A positive heading
// sends a saucer's shot down and to the left, a negative one down and to the right.
struct AimCase {
    const char* what;
    float shipX, shipY;
    float targetX, targetY;
    float heading;  // expected exactly, unless tolerance is set
    double tolerance;
    float shotVx, shotVy;  // the saucer's next shot
    // Zero here asks for an exact match, since EXPECT_NEAR then allows no difference.
    double shotTolerance;
};

// Has to stand before aimCases, whose last row reads it during initialisation. From (-20, 10) to
// the origin the direction is (2, -1) / root5, and at speed 0.5 that gives about (0.447, -0.224).
const float root5 = std::sqrt(5.0f);

const AimCase aimCases[] = {
    {"straight above", 4.0f, 12.0f, 4.0f, 0.0f, 0.0f, 0.0, 0.0f, -0.5f, 0.0},
    // The constant 3.1415926 puts the result one float above 45.
    {"single-precision 45", 18.0f, 18.0f, 0.0f, 0.0f, std::nextafter(45.0f, 90.0f), 0.0,
     -0.5f * std::sqrt(0.5f), -0.5f * std::sqrt(0.5f), 1e-7},
    {"left of target, arctangent of -2", -20.0f, 10.0f, 0.0f, 0.0f, -63.4349488f, 2e-5,
     0.5f * 2.0f / root5, -0.5f / root5, 1e-6},
};

TEST(Aiming, HeadingAndNextShotPointAtTheTarget) {
    for (const AimCase& c : aimCases) {
        SCOPED_TRACE(c.what);
        Ship ship(c.shipX, c.shipY, 0.0f);
        Ship target(c.targetX, c.targetY, 0.0f);
        ship.aimAt(target);
        // Tolerance 0 marks a heading that must match to the last bit, as in the row that expects
        // the float just above 45.
        if (c.tolerance == 0.0) {
            EXPECT_EQ(ship.heading, c.heading);
        } else {
            EXPECT_NEAR(ship.heading, c.heading, c.tolerance);
        }
        ship.fire();
        ASSERT_NE(ship.projectile, nullptr);
        EXPECT_NEAR(ship.projectile->velocity.x, c.shotVx, c.shotTolerance);
        EXPECT_NEAR(ship.projectile->velocity.y, c.shotVy, c.shotTolerance);
        EXPECT_EQ(ship.projectile->velocity.z, 0.0f);
        ship.destroyProjectile();
    }
}

TEST(Aiming, OnlyXAndYTakePart) {
    Ship ship(2.0f, 10.0f, 7.0f);
    Ship near(0.0f, 0.0f, 0.0f);
    // The two targets differ only in z, 0 and -50, so an aim that used the depth would give two
    // headings.
    Ship far(0.0f, 0.0f, -50.0f);
    ship.aimAt(near);
    const float heading = ship.heading;
    ship.aimAt(far);
    EXPECT_EQ(ship.heading, heading);
}

TEST(CannonShot, FliesAlongTheBarrel) {
    // Half the speed of 0.5 times the root of 3, which is 0.5 * sin 60, about 0.433. A positive
    // heading leans the barrel to the left, hence the negative vx in the 60 row.
    const float quarterRoot3 = 0.25f * std::sqrt(3.0f);
    struct Case {
        float heading, vx, vy;
    } cases[] = {{0.0f, 0.0f, 0.5f}, {60.0f, -quarterRoot3, 0.25f}, {-60.0f, quarterRoot3, 0.25f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        PlayerShip cannon;
        cannon.heading = c.heading;
        cannon.fire();
        ASSERT_NE(cannon.projectile, nullptr);
        // Allows a few units in the last place, because sine and cosine of 60 degrees are rounded
        // and the pi used is inexact.
        EXPECT_FLOAT_EQ(cannon.projectile->velocity.x, c.vx);
        EXPECT_FLOAT_EQ(cannon.projectile->velocity.y, c.vy);
        EXPECT_EQ(cannon.projectile->velocity.z, 0.0f);
        cannon.destroyProjectile();
    }
}

TEST(CannonShot, HeadingZeroIsExactlyStraightUp) {
    PlayerShip cannon;
    cannon.position.x = 3.0f;
    cannon.fire();
    expectVec(cannon.projectile->position, 3.0f, 0.0f, 0.0f);
    // Exact equality is possible here because sin 0 and cos 0 have no rounding error.
    expectVec(cannon.projectile->velocity, 0.0f, 0.5f, 0.0f);
    expectRgb(cannon.projectile->color, 1.0f, 0.0f, 0.0f);
    cannon.destroyProjectile();
}

// With the inexact pi, a quarter turn leaves a tiny vertical component that
// a careless exact formula would not have.
TEST(CannonShot, HeadingNinetyKeepsATinyVerticalComponent) {
    PlayerShip cannon;
    cannon.heading = 90.0f;
    cannon.fire();
    EXPECT_EQ(cannon.projectile->velocity.x, -0.5f);
    // 3.1415926 falls short of pi by about 5.4e-8, so a quarter turn falls short by half of that,
    // 2.7e-8. Times the speed of 0.5 this leaves about 1.3e-8, inside the two bounds.
    EXPECT_GT(cannon.projectile->velocity.y, 1e-8f);
    EXPECT_LT(cannon.projectile->velocity.y, 2e-8f);

    Ship saucer(0.0f, 10.0f, 0.0f);
    saucer.heading = 90.0f;
    saucer.fire();
    EXPECT_EQ(saucer.projectile->velocity.x, -0.5f);
    // At the same heading, saucer and cannon shots agree in x and are mirrored in y, down to the
    // tiny remainder.
    EXPECT_EQ(saucer.projectile->velocity.y, -cannon.projectile->velocity.y);
    cannon.destroyProjectile();
    saucer.destroyProjectile();
}

// Leaks and double deletes here are caught by the sanitizers at exit.
TEST(ShotOwnership, FireReplacesTheShotAndCopiesPositionAndHeading) {
    Ship saucer(-4.0f, 12.0f, 0.0f);
    saucer.heading = 10.0f;
    saucer.fire();
    // Read only until the next fire, which replaces the shot and leaves this pointer unusable. The
    // new shot is told apart by its values, because a new object may get the old address.
    const Projectile* first = saucer.projectile;
    saucer.position.x = -3.0f;
    saucer.heading = -20.0f;
    EXPECT_EQ(first->position.x, -4.0f);
    EXPECT_EQ(first->heading, 10.0f);

    saucer.fire();
    ASSERT_NE(saucer.projectile, nullptr);
    EXPECT_EQ(saucer.projectile->position.x, -3.0f);
    EXPECT_EQ(saucer.projectile->heading, -20.0f);

    saucer.destroyProjectile();
    EXPECT_EQ(saucer.projectile, nullptr);
    // A second call with no shot left must do nothing, so owners need not check first.
    saucer.destroyProjectile();
    EXPECT_EQ(saucer.projectile, nullptr);
}

TEST(ShotOwnership, CannonFireReplacesItsShot) {
    PlayerShip cannon;
    cannon.fire();
    cannon.position.x = 5.0f;
    cannon.fire();
    EXPECT_EQ(cannon.projectile->position.x, 5.0f);
    cannon.destroyProjectile();
    EXPECT_EQ(cannon.projectile, nullptr);
}

// Empties the recording on both sides of a test, so its draw calls neither mix with earlier ones
// nor remain for later tests.
class ObjectDraw : public ::testing::Test {
protected:
    void SetUp() override { recorder::reset(); }
    void TearDown() override { recorder::reset(); }
};

TEST_F(ObjectDraw, SaucerDrawsBodyThenDomeAndIgnoresHeading) {
    Ship saucer(-6.0f, 14.0f, 0.0f);
    saucer.draw();
    EXPECT_TRUE(sameCalls(recorder::calls(), saucerDraw(saucer)));
    // auto makes a copy, which is needed because the reset below empties the recording.
    const auto level = recorder::calls();
    recorder::reset();
    saucer.heading = 33.0f;
    saucer.draw();
    EXPECT_TRUE(sameCalls(recorder::calls(), saucerDraw(saucer)));
    EXPECT_EQ(recorder::calls().size(), level.size());
    // Depth 0 means that each push was matched by a pop, so the object leaves the matrix stack as
    // it found it.
    EXPECT_EQ(recorder::matrixDepth(), 0);
}

TEST_F(ObjectDraw, CannonDrawsBodyTurretAndBarrelTurnedByHeading) {
    PlayerShip cannon;
    cannon.position.x = -7.0f;
    cannon.heading = 24.0f;
    cannon.draw();
    EXPECT_TRUE(sameCalls(recorder::calls(), cannonDraw(cannon)));
    EXPECT_EQ(recorder::matrixDepth(), 0);
}

TEST_F(ObjectDraw, ShotDrawsARedBoltTurnedByItsHeading) {
    Ship saucer(2.0f, 16.0f, 0.0f);
    saucer.heading = -12.5f;
    saucer.fire();
    // Anything recorded up to and including the firing is dropped, so the list holds the shot's
    // own drawing alone.
    recorder::reset();
    saucer.projectile->draw();
    EXPECT_TRUE(sameCalls(recorder::calls(), shotDraw(*saucer.projectile)));
    EXPECT_EQ(recorder::count("glMaterialfv"), 1u) << "a shot sets no specular colour of its own";
    EXPECT_EQ(recorder::matrixDepth(), 0);
    saucer.destroyProjectile();
}

}  // namespace
