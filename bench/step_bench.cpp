// The cost of one game step and of one frame's submission, against the
// stand-in with recording off, so only the game's own work is timed.
#include <benchmark/benchmark.h>

#include "game/game.h"
#include "game_reset.h"
#include "gl_recorder.h"

namespace {

// The fleet sinks after about 4400 steps; start over well before.
constexpr int fleetOnlyPeriod = 2048;
// The cannon's shot cannot reach the fleet in this many steps, so all 51
// shots stay in flight.
constexpr int withShotsPeriod = 16;
constexpr unsigned char fireKey = ' ';

void prepare(bool shots) {
    resetGame();
    if (shots) {
        keyboard(fireKey, 0, 0);
    }
}

void startCounting() {
    recorder::reset();
    recorder::setRecording(false);
}

int shotsInFlight() {
    int shots = player.projectile ? 1 : 0;
    for (const Ship* ship : fleet) {
        shots += ship->active && ship->projectile ? 1 : 0;
    }
    return shots;
}

// Every benchmark reports the same counters: the CSV report needs that.
void report(benchmark::State& state) {
    state.counters["calls_per_run"] =
        benchmark::Counter(static_cast<double>(recorder::callsSinceReset()), benchmark::Counter::kAvgIterations);
    state.counters["ships"] = shipsLeft;
    state.counters["shots"] = shotsInFlight();
}

void idleStep(benchmark::State& state, bool shots) {
    const int period = shots ? withShotsPeriod : fleetOnlyPeriod;
    prepare(shots);
    startCounting();
    int steps = 0;
    for (auto _ : state) {
        if (++steps == period) {
            state.PauseTiming();
            prepare(shots);
            steps = 0;
            state.ResumeTiming();
        }
        idle();
    }
    report(state);
}

void displayFrame(benchmark::State& state, bool shots) {
    prepare(shots);
    startCounting();
    for (auto _ : state) {
        display();
    }
    report(state);
}

}  // namespace

BENCHMARK_CAPTURE(idleStep, fleet, false);
BENCHMARK_CAPTURE(idleStep, fleet_and_shots, true);
BENCHMARK_CAPTURE(displayFrame, fleet, false);
BENCHMARK_CAPTURE(displayFrame, fleet_and_shots, true);
