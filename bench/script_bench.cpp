// Loading input scripts: N events in frame order and in falling frame order (a script written
// backwards, or merged by hand), parsed from text into a script and its first frame played.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/input/InputScriptFile.h"

namespace {

std::string Script(int64_t events, bool falling) {
    std::string text = "zintra-input 2\nseed 1\nscreen 540 960\n";
    for (int64_t i = 0; i < events; ++i) {
        int64_t frame = falling ? events - 1 - i : i;
        text += std::to_string(frame) + (i % 2 ? " dt 0.0166813\n" : " move 270.5 96.25\n");
    }
    return text;
}

void Load(benchmark::State& state, bool falling) {
    std::string text = Script(state.range(0), falling);
    for (auto _ : state) {
        engine::InputScript script;
        std::string error;
        benchmark::DoNotOptimize(engine::ParseInputScript(text, script, 540, 960, error));
        engine::InputState first;
        script.Apply(0, first);  // whatever ordering is left to do is done by now
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_LoadInOrder(benchmark::State& state) {
    Load(state, false);
}
void BM_LoadFalling(benchmark::State& state) {
    Load(state, true);
}

BENCHMARK(BM_LoadInOrder)
    ->RangeMultiplier(10)
    ->Range(10'000, 1'000'000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadFalling)
    ->RangeMultiplier(10)
    ->Range(10'000, 1'000'000)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
