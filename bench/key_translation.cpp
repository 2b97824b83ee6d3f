// What a pressed key costs on its way through the player's bindings, to
// set beside the frame it lands in: today's keys, and a file's worth of
// rebound ones with the key looked for bound last or not at all.
#include <benchmark/benchmark.h>

#include <string>

#include "support/controls/controls.h"

namespace {

support::KeyBindings manyKeys() {
    support::KeyBindings bindings = support::defaultBindings();
    const char* extra[support::actionCount][3] = {
        {"j", "KP_4", "h"}, {"l", "KP_6", "semicolon"}, {"u", "KP_7", "y"}, {"o", "KP_9", "i"},
        {"k", "KP_5", "Return"}, {"F5", "Tab", "BackSpace"}, {"F6", "F7", "F8"},
    };
    for (int a = 0; a < support::actionCount; ++a) {
        std::vector<std::string> keys = bindings.keys[a];
        keys.insert(keys.end(), extra[a], extra[a] + 3);
        support::rebind(bindings, static_cast<support::Action>(a), keys);
    }
    return bindings;
}

void translate(benchmark::State& state, const support::KeyBindings& bindings, const std::string& key) {
    for (auto _ : state) {
        support::KeyOutcome outcome = support::translateKey(bindings, key);
        benchmark::DoNotOptimize(outcome);
    }
}

}  // namespace

BENCHMARK_CAPTURE(translate, default_a, support::defaultBindings(), std::string("a"));
BENCHMARK_CAPTURE(translate, many_last, manyKeys(), std::string("F8"));
BENCHMARK_CAPTURE(translate, many_unbound, manyKeys(), std::string("z"));
