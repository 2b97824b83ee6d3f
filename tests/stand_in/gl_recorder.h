// A recording stand-in for the GL and GLUT functions and the support-layer
// exports the game calls. Linked in place of the real libraries, it lets a
// test run the callbacks and read back every call with its arguments.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace recorder {

struct Call {
    std::string name;
    std::vector<double> args;       // numbers in call order; glMaterialfv's four colour values follow its enums
    const void* pointer = nullptr;  // textPrintf's font, glutInit's argc
    std::string text;               // textPrintf's text
    const float* color = nullptr;   // textPrintf's colour pointer
};

struct Callbacks {
    void (*display)() = nullptr;
    void (*idle)() = nullptr;
    void (*keyboard)(unsigned char, int, int) = nullptr;
    void (*special)(int, int, int) = nullptr;
};

// Forgets the recorded calls and the registered callbacks; recording back on.
void reset();
const std::vector<Call>& calls();
std::size_t count(const std::string& name);

// With recording off the stand-in only counts calls and allocates nothing,
// for loops of millions of steps and for allocation counting.
void setRecording(bool on);
std::size_t callsSinceReset();

// Current modelview stack depth relative to the last reset.
int matrixDepth();
int deepestMatrixDepth();

const Callbacks& callbacks();

std::string describe(const Call& call);

}  // namespace recorder
