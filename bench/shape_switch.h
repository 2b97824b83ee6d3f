// Chooses, at run time, whose shapes the support::glutSolid* calls draw.
#pragma once

enum class ShapeSource { ours, freeglutCylinder, freeglutSphereAndCube };

void useShapes(ShapeSource source);
