// Puts the game's globals back to how start-up leaves them, so that every
// test or benchmark starts from a fresh formation whatever ran before it.
#pragma once

void resetGame();
