#include "game/game.h"

Ship* fleet[fleetSize];
// Static initialisation order matters: the cannon first, then the text array.
PlayerShip player;
// Zero-filled although the display always writes the score before showing it.
// Held in a pointer of its own so that it stays reachable after endGame.
char* const scoreBuffer = new char[hudTextSize]();
char* hudText = scoreBuffer;
int score = 0;
int shipsLeft = fleetSize;
bool gameOver = false;
int fleetDirection = 1;
float projectileSpeed = 0.5f;
float turretStep = 4.0f;
float textColor[3] = {1.0f, 1.0f, 1.0f};

const char* const wonMessage = "You won! Press ESC to exit";
const char* const lostMessage = "You lost. Press ESC to exit";
