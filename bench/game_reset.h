// Puts the game's globals back to how start-up leaves them.
#pragma once

void resetGame();
