// Chooses, at run time, which cylinder support::glutSolidCylinder draws.
#pragma once

enum class CylinderSource { ours, freeglut };

void useCylinder(CylinderSource source);
