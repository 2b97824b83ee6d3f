// The game: its global state, start-up and the four GLUT callbacks.
#pragma once

#include "objects/objects.h"

constexpr int fleetColumns = 10;
constexpr int fleetRows = 5;
constexpr int fleetSize = fleetColumns * fleetRows;
constexpr int hudTextSize = 30;

extern Ship* fleet[fleetSize];  // entry fleetRows * column + row
extern PlayerShip player;
extern int score;
extern int shipsLeft;            // score + shipsLeft == fleetSize, always
extern bool gameOver;            // only ever goes from false to true
extern char* hudText;            // the score while playing, an end message after
extern char* const scoreBuffer;  // the array hudText starts at; never freed
extern int fleetDirection;       // +1 toward +x, -1 toward -x
extern float projectileSpeed;
extern float turretStep;
extern float textColor[3];

extern const char* const wonMessage;
extern const char* const lostMessage;

// Start-up after static initialisation: builds the formation, hands the
// command line to GLUT, opens the window and enters the main loop.
void createFleet();
int runGame(int* argc, char** argv);

void display();
void idle();
void keyboard(unsigned char key, int mouseX, int mouseY);
void special(int key, int mouseX, int mouseY);

// Used by the frame update; declared here so the tests can reach them.
void endGame(bool won);
float distance(const Vec3& a, const Vec3& b);
