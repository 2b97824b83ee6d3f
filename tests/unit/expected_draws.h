// The draw calls each object must issue, written once as data.
#pragma once

#include <string>
#include <vector>

#include "gl_recorder.h"
#include "objects/objects.h"

struct ExpectedCall {
    std::string name;
    std::vector<double> args;
};

using CallList = std::vector<ExpectedCall>;

CallList saucerDraw(const Ship& ship);
CallList cannonDraw(const PlayerShip& cannon);
CallList shotDraw(const Projectile& shot);

// Compares names and arguments exactly, reporting the first difference.
::testing::AssertionResult sameCalls(const std::vector<recorder::Call>& actual, const CallList& expected);
