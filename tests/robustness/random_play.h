// Random play of the four callbacks from a seeded generator, shared by the
// soak and the heap accounting. It allocates nothing of its own.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

enum Action : std::uint8_t { Idle, Display, AnyKey, GameKey, Special, Pilot, actionCount };

// Weights out of 100, one per action.
struct Mix {
    unsigned weights[actionCount];
};

// The pilot aims at the lowest saucer, so games are won as well as lost;
// chaotic games leave it out.
constexpr Mix pilotedMix = {{40, 10, 3, 1, 4, 42}};
constexpr Mix chaoticMix = {{45, 10, 15, 15, 15, 0}};

struct Step {
    Action action;
    int code;  // the key, for the key actions
};

unsigned pick(std::mt19937_64& rng, unsigned n);
Step randomStep(std::mt19937_64& rng, const Mix& mix);
void perform(const Step& step, std::mt19937_64& rng);
const char* actionName(Action action);

// Every GLUT_KEY_* code of freeglut and some codes none names.
std::vector<int> specialKeyCodes();
