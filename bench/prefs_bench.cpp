// Preference store throughput as the game drives it: some SetInt calls, then EndFrame, every
// frame. Measures what the frame thread pays, and how fast writes reach the disk.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/prefs/Prefs.h"

namespace {

using engine::Prefs;

// A fresh store folder per run, so earlier runs do not change the file size.
class BenchFolder {
public:
    BenchFolder() {
        char name[] = "/tmp/zintra-prefs-bench-XXXXXX";
        if (mkdtemp(name)) path_ = std::string(name) + "/";
    }
    ~BenchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

std::vector<std::string> Keys(int64_t count) {
    std::vector<std::string> keys;
    for (int64_t i = 0; i < count; ++i) keys.push_back("stats.level." + std::to_string(i));
    return keys;
}

void WriteFrame(const std::vector<std::string>& keys, int32_t& value) {
    for (const std::string& key : keys) Prefs::SetInt(key, ++value);
    Prefs::EndFrame();
}

void Finish(benchmark::State& state, int64_t writesPerIteration, int64_t framesPerIteration) {
    state.SetItemsProcessed(state.iterations() * writesPerIteration);
    state.counters["frames/s"] = benchmark::Counter(
        static_cast<double>(state.iterations() * framesPerIteration), benchmark::Counter::kIsRate);
}

// The frame thread's cost per frame with a file open; the writer commits behind it.
void BM_FrameThread(benchmark::State& state) {
    BenchFolder folder;
    Prefs::Open(folder.path());
    if (!Prefs::IsPersistent()) state.SkipWithError("store did not open on disk");
    const auto keys = Keys(state.range(0));
    int32_t value = 0;
    for (auto _ : state) WriteFrame(keys, value);
    Prefs::Close();
    Finish(state, state.range(0), 1);
}
BENCHMARK(BM_FrameThread)->Arg(1)->Arg(8)->Arg(64)->Arg(512);

// The same frames without a file: the floor set by the in-memory map alone.
void BM_FrameThreadInMemory(benchmark::State& state) {
    Prefs::Close();
    const auto keys = Keys(state.range(0));
    int32_t value = 0;
    for (auto _ : state) WriteFrame(keys, value);
    Prefs::Close();
    Finish(state, state.range(0), 1);
}
BENCHMARK(BM_FrameThreadInMemory)->Arg(1)->Arg(8)->Arg(64)->Arg(512);

// Each frame waits for its own commit: one synced transaction per frame, nothing coalesced.
void BM_EveryFrameFlushed(benchmark::State& state) {
    BenchFolder folder;
    Prefs::Open(folder.path());
    if (!Prefs::IsPersistent()) state.SkipWithError("store did not open on disk");
    const auto keys = Keys(state.range(0));
    int32_t value = 0;
    for (auto _ : state) {
        WriteFrame(keys, value);
        Prefs::Flush();
    }
    Prefs::Close();
    Finish(state, state.range(0), 1);
}
BENCHMARK(BM_EveryFrameFlushed)->Arg(1)->Arg(8)->Arg(64)->Arg(512)->UseRealTime();

// A second of play at 60 frames, then a Flush: game-style writes all the way to the disk.
void BM_SecondThenFlush(benchmark::State& state) {
    constexpr int kFrames = 60;
    BenchFolder folder;
    Prefs::Open(folder.path());
    if (!Prefs::IsPersistent()) state.SkipWithError("store did not open on disk");
    const auto keys = Keys(state.range(0));
    int32_t value = 0;
    for (auto _ : state) {
        for (int f = 0; f < kFrames; ++f) WriteFrame(keys, value);
        Prefs::Flush();
    }
    Prefs::Close();
    Finish(state, state.range(0) * kFrames, kFrames);
}
BENCHMARK(BM_SecondThenFlush)->Arg(1)->Arg(8)->Arg(64)->Arg(512)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
