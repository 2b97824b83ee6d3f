// Seeded random soak of the four callbacks, every invariant checked after
// every step. A failure names its seed; the same seed replays it exactly.
// A longer or other run:
//   env SAUCERS_SOAK_STEPS=100000000 SAUCERS_SOAK_SEED=123 build-robust/tests/robustness/soak_tests
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
// From the sanitizer runtime; GCC installs no header for them.
extern "C" int __sanitizer_get_ownership(const volatile void* pointer);
extern "C" std::size_t __sanitizer_get_allocated_size(const volatile void* pointer);
#endif

#include "game_fixture.h"
#include "random_play.h"

namespace {

constexpr std::uint64_t defaultSteps = 1000000;
const std::vector<std::uint64_t> ciSeeds = {1, 2, 3, 20240607};

constexpr float fieldEdge = 20.0f;
constexpr float barrelLimit = 60.0f;

// Steps of random play after a game is over, before the next one starts.
constexpr unsigned overStepsMin = 200;
constexpr unsigned overStepsRange = 800;

// The value is read as decimal, and text that does not start with a number counts as 0 steps.
std::uint64_t stepsFromEnvironment() {
    const char* text = std::getenv("SAUCERS_SOAK_STEPS");
    return text ? std::strtoull(text, nullptr, 10) : defaultSteps;
}

// A seed from the environment replaces the whole built-in list, so a replay runs that one seed
// alone.
std::vector<std::uint64_t> seeds() {
    if (const char* text = std::getenv("SAUCERS_SOAK_SEED")) {
        return {std::strtoull(text, nullptr, 10)};
    }
    return ciSeeds;
}

// Everything idle may move; idle after the end must leave all of it alone.
using Fingerprint = std::array<float, (fleetSize + 1) * 6 + 2>;

// Each ship fills six slots and the last two hold the direction and the score. A new value here
// needs a larger Fingerprint, since add writes without a bounds check.
Fingerprint fingerprint() {
    Fingerprint values{};
    std::size_t n = 0;
    auto add = [&](const Ship& ship) {
        values[n++] = ship.position.x;
        values[n++] = ship.position.y;
        values[n++] = ship.heading;
        values[n++] = ship.active;
        values[n++] = ship.projectile ? ship.projectile->position.x : 0.0f;
        values[n++] = ship.projectile ? ship.projectile->position.y : 0.0f;
    };
    for (const Ship* ship : fleet) {
        add(*ship);
    }
    add(player);
    values[n++] = static_cast<float>(fleetDirection);
    values[n++] = static_cast<float>(score);
    return values;
}

// Empty when the state is sound, otherwise what is wrong.
std::string violation(const char* startupText) {
    char buffer[96];
    int active = 0;
    std::array<const Projectile*, fleetSize + 1> shots{};
    std::size_t held = 0;
    for (const Ship* ship : fleet) {
        active += ship->active;
        if (ship->projectile) {
            shots[held++] = ship->projectile;
        }
    }
    if (player.projectile) {
        shots[held++] = player.projectile;
    }
    // Score and shipsLeft must move together: in a fleet of 50, three hits mean score 3 and
    // shipsLeft 47. The next check ties shipsLeft to the active flags, so a count that drifts from
    // the saucers is caught too.
    if (score + shipsLeft != fleetSize) {
        std::snprintf(buffer, sizeof buffer, "score %d + shipsLeft %d != %d", score, shipsLeft, fleetSize);
        return buffer;
    }
    if (shipsLeft != active) {
        std::snprintf(buffer, sizeof buffer, "shipsLeft %d but %d saucers active", shipsLeft, active);
        return buffer;
    }
    // Only the first held entries are real shots; the rest are null and would look like
    // duplicates. Once sorted, a shot held twice stands next to itself.
    std::sort(shots.begin(), shots.begin() + static_cast<std::ptrdiff_t>(held));
    if (std::adjacent_find(shots.begin(), shots.begin() + static_cast<std::ptrdiff_t>(held)) !=
        shots.begin() + static_cast<std::ptrdiff_t>(held)) {
        return "two ships hold the same shot";
    }
#if defined(__SANITIZE_ADDRESS__)
    for (std::size_t i = 0; i < held; ++i) {
        // Ownership is asked first because the size may only be asked of a live block. A shot
        // already freed but still held fails here, before the game touches it again.
        if (!__sanitizer_get_ownership(shots[i]) || __sanitizer_get_allocated_size(shots[i]) != sizeof(Projectile)) {
            return "a ship holds a shot that is not a live heap block of its own";
        }
    }
#endif
    if (gameOver) {
        const char* expected = shipsLeft == 0 ? wonMessage : lostMessage;
        // Addresses are compared, not characters: hudText must point at the message itself, and
        // during play at the very array it had at the start.
        if (hudText != expected) {
            std::snprintf(buffer, sizeof buffer, "over with %d left but the text reads \"%.40s\"", shipsLeft, hudText);
            return buffer;
        }
    } else if (hudText != startupText) {
        return "the text left the start-up array while playing";
    }
    if (recorder::matrixDepth() != 0) {
        std::snprintf(buffer, sizeof buffer, "matrix stack left at depth %d", recorder::matrixDepth());
        return buffer;
    }
    return {};
}

struct Tally {
    unsigned won = 0;
    unsigned lost = 0;
};

class Soak : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(Soak, InvariantsHoldThroughRandomPlay) {
    const std::uint64_t seed = GetParam();
    const std::uint64_t steps = stepsFromEnvironment();
    resetGame();
    recorder::reset();
    recorder::setRecording(false);
    // Taken after the reset and before the first step, as violation measures every later state in
    // play against this pointer.
    const char* const startupText = hudText;
    std::mt19937_64 rng(seed);
    const Mix* mix = &pilotedMix;
    unsigned overStepsLeft = 0;
    Tally tally;
    std::array<Step, 16> recent{};
    char scoreText[16];
    const auto started = std::chrono::steady_clock::now();

    for (std::uint64_t i = 0; i < steps; ++i) {
        const Step step = randomStep(rng, *mix);
        recent[i % recent.size()] = step;
        const bool wasOver = gameOver;
        // The fingerprint is needed only for an idle step after the end; for other steps the zeros
        // stand in and are never compared.
        const Fingerprint before = wasOver && step.action == Idle ? fingerprint() : Fingerprint{};
        perform(step, rng);

        // Within a step gameOver may only go from false to true. The reset at the bottom of the
        // loop is not caught by this, because wasOver is read afresh on the next pass.
        std::string problem = wasOver && !gameOver ? "gameOver went back to false" : violation(startupText);
        // The limits are tested only after an idle step in play, so a key step that leaves the
        // cannon beyond them is not reported by itself.
        if (problem.empty() && step.action == Idle && !wasOver &&
            (std::fabs(player.position.x) > fieldEdge || std::fabs(player.heading) > barrelLimit)) {
            problem = "cannon out of limits after idle: x " + std::to_string(player.position.x) + ", heading " +
                      std::to_string(player.heading);
        }
        if (problem.empty() && step.action == Idle && wasOver && fingerprint() != before) {
            problem = "idle changed the game after it was over";
        }
        // Only display is held to the score text. After other steps the text may still show an
        // older score, and violation checks just where it points.
        if (problem.empty() && step.action == Display && !gameOver) {
            std::snprintf(scoreText, sizeof scoreText, "%d", score);
            if (std::strcmp(hudText, scoreText) != 0) {
                problem = "the text does not show the score";
            }
        }
        if (!problem.empty()) {
            std::string last;
            for (std::size_t k = 0; k < recent.size(); ++k) {
                // Starts at the slot after the newest, which is the oldest. At step 20 the slots
                // run 5 to 15 and then 0 to 4, giving steps 5 to 20. A failure before step 15
                // lists unused slots first, as idle(0).
                const Step& r = recent[(i + 1 + k) % recent.size()];
                last += std::string(" ") + actionName(r.action) + "(" + std::to_string(r.code) + ")";
            }
            // The step count takes no part in the draws, so i + 1 steps from the same seed end on
            // the failing step.
            FAIL() << "seed " << seed << ", step " << i << ": " << problem << "\nlast steps:" << last
                   << "\nreplay: env SAUCERS_SOAK_SEED=" << seed << " SAUCERS_SOAK_STEPS=" << i + 1 << " ./soak_tests";
        }

        if (gameOver && !wasOver) {
            ++(shipsLeft == 0 ? tally.won : tally.lost);
            // Gives 200 to 999. The count is tested in this same pass, so with 200 the reset comes
            // 200 steps after the one that ended the game.
            overStepsLeft = overStepsMin + pick(rng, overStepsRange);
        }
        if (gameOver && overStepsLeft-- == 0) {
            resetGame();
            // About one game in four after the first is chaotic. The choice comes from the run's
            // own generator, so a replay makes it again.
            mix = pick(rng, 4) == 0 ? &chaoticMix : &pilotedMix;
        }
    }

    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("seed %llu: %llu steps in %.1f s, %u games won, %u lost\n", static_cast<unsigned long long>(seed),
                static_cast<unsigned long long>(steps), seconds, tally.won, tally.lost);
    // A shorter run, such as a replay, may stop before there is both a win and a loss, so the
    // balance is asked only of full runs.
    if (steps >= defaultSteps) {
        EXPECT_GT(tally.won, 0u) << "seed " << seed << ": no game was won";
        EXPECT_GT(tally.lost, 0u) << "seed " << seed << ": no game was lost";
    }
    // The game's state is global, so the next seed would otherwise inherit this one's last game.
    resetGame();
}

INSTANTIATE_TEST_SUITE_P(Seeds, Soak, ::testing::ValuesIn(seeds()),
                         [](const ::testing::TestParamInfo<std::uint64_t>& info) {
                             return "seed_" + std::to_string(info.param);
                         });

}  // namespace
