// Shared by the object sources only; not part of the objects' interface.
#pragma once

#include "objects/objects.h"

constexpr int matteShininess = 0;
constexpr int glossyShininess = 96;
constexpr int sphereSlices = 16;
constexpr int sphereStacks = 16;

// Barrel and shots are the same thin cylinder.
constexpr double boltLength = 0.5;
constexpr double boltRadius = 0.05;
constexpr int boltSlices = 16;
constexpr int boltStacks = 16;

// Degree conversions use this value of pi, not a more exact one: the aim and
// shot directions are defined by it to the last bit.
constexpr double degreesPerHalfTurn = 180.0;
constexpr double pi = 3.1415926;

void setFrontShininess(int shininess);
void setFrontDiffuse(const Rgb& color);
void setFrontSpecular(const Rgb& color);

// The matte body material, set before the body's shape is drawn.
void setBodyMaterial(const Ship& ship);
// The glossy dome on top of a body: a saucer's dome, the cannon's turret.
void drawDome(const Ship& ship, double radius);
