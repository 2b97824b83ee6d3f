// Stands in for freeglut's key registrations, for the game-keys test: it
// keeps the callbacks, so that the test can type as freeglut would.
#include "freeglut_keys.h"

namespace {

FreeglutKeys registered;

}  // namespace

const FreeglutKeys& freeglutKeys() { return registered; }

extern "C" void glutKeyboardFunc(void (*keyboard)(unsigned char, int, int)) { registered.keyboard = keyboard; }
extern "C" void glutSpecialFunc(void (*special)(int, int, int)) { registered.special = special; }
extern "C" void glutSpecialUpFunc(void (*specialUp)(int, int, int)) { registered.specialUp = specialUp; }
