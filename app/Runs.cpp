#include "app/Runs.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <random>
#include <system_error>
#include <vector>

#include "app/ScreenshotTimer.h"

#include "engine/backend/HeadlessBackend.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputScriptFile.h"
#include "engine/input/InputScriptStart.h"
#include "engine/prefs/Prefs.h"
#include "engine/time/Time.h"
#include "game/ads/AdNetworksManager.h"
#include "game/ads/HousePromotions.h"
#include "game/art/UiSprites.h"
#include "game/demo/Autopilot.h"
#include "game/demo/GameRunner.h"
#include "game/demo/StateDump.h"
#include "game/social/WatchBackend.h"
#include "platform/ads/HouseAdsSdk.h"

using engine::Prefs;
using engine::Time;

namespace {

constexpr double kDefaultDemoSeconds = 30;
constexpr double kNoDisplayScreenshotEvery = 6;
constexpr const char* kNoDisplayScreenshotDir = "zintra-demo";

void WireScreenshots(GameRunner& run, ScreenshotTimer& shots) {
    if (shots.active()) run.loop().afterDraw = [&shots](engine::Painter&) { shots.AfterDraw(); };
}

bool DumpIfAsked(const Options& options) {
    if (options.dumpFile.empty()) return true;
    if (StateDump::WriteFile(options.dumpFile)) return true;
    std::fprintf(stderr, "zintra: cannot write %s\n", options.dumpFile.c_str());
    return false;
}

void PrintGame(const GameRunner::GameRecord& game, const char* balls) {
    std::printf("game %d: score %d, %s %d, frames %llu, %.1f s\n", game.number, game.score, balls,
                game.ballsAtEnd, static_cast<unsigned long long>(game.frames), game.seconds);
    std::fflush(stdout);
}

uint64_t FreshSeed() {
    return std::random_device{}();
}

// Over the still game while its window is in the background.
void DrawPaused(engine::Painter& painter) {
    float w = static_cast<float>(painter.width()), h = static_cast<float>(painter.height());
    engine::Colour veil{0.03f, 0.04f, 0.1f, 0.6f};
    std::vector<engine::PaintVertex> quad = {
        {0, 0, 0, 0, veil}, {w, 0, 1, 0, veil}, {w, h, 1, 1, veil},
        {0, 0, 0, 0, veil}, {w, h, 1, 1, veil}, {0, h, 0, 1, veil},
    };
    painter.DrawTriangles(quad, nullptr);
    painter.DrawText("PAUSED", w / 2, h * 0.46f, h * 0.06f, engine::Colour::White(),
                     engine::TextAlign::Center, true);
    painter.DrawText("click the window to go on", w / 2, h * 0.52f, h * 0.026f,
                     engine::Colour{0.75f, 0.78f, 0.9f, 1}, engine::TextAlign::Center, false);
}

// The desktop's house adverts for as long as a run lasts: made before the game, gone after it.
// Replays go without them, so that a script always plays the same game.
class HouseAdsForRun {
public:
    HouseAdsForRun(const Options& options, bool quickLoads)
        : sdk_(Settings(options, quickLoads), HousePromotions()) {
        platform::ads::AdsSdk::Use(&sdk_);
    }
    ~HouseAdsForRun() { platform::ads::AdsSdk::Use(nullptr); }
    // Once the scene is loaded.
    static void ApplySwitch(const Options& options) {
        using Zintra::Assets::AllInOneAdnetworks::AdNetworksManager;
        if (options.noAds)
            if (auto* ads = AdNetworksManager::instance.get()) ads->DisableAds();
    }

private:
    // The demo runs many times faster than real time: its loads must not take real seconds.
    static platform::ads::HouseAdsSettings Settings(const Options& options, bool quickLoads) {
        platform::ads::HouseAdsSettings settings;
        settings.failLoads = options.adsFail;
        if (quickLoads) settings.minLoadSeconds = settings.maxLoadSeconds = 0.005;
        return settings;
    }
    platform::ads::HouseAdsSdk sdk_;
};

bool StartDrawing(engine::HeadlessBackend& backend, int width = 540, int height = 960) {
    std::string error;
    if (backend.EnableDrawing(error, width, height)) return true;
    std::fprintf(stderr, "zintra: screenshots are off: %s\n", error.c_str());
    return false;
}

}  // namespace

int RunDemo(const Options& options) {
    double seconds = options.seconds > 0 ? options.seconds : kDefaultDemoSeconds;
    // The demo keeps its own save, so the player's high score stays the player's.
    Prefs::Open(Prefs::DefaultDataFolder() + "demo/");
    engine::HeadlessBackend headless;
    ScreenshotTimer shots(headless, options.screenshotEvery, options.screenshotDir);
    if (shots.active() && StartDrawing(headless))
        headless.paintWhen = [&shots] { return shots.due(); };
    Autopilot pilot(headless);
    pilot.doubleBallsUpTo = options.doubleBallsUpTo;
    pilot.missChance = 0.06f;
    HouseAdsForRun ads(options, true);
    WatchBackend watch(pilot);
    GameRunner run(watch, options.seed.value_or(1));
    HouseAdsForRun::ApplySwitch(options);
    pilot.shopper.onBuy = [&run](const std::string& skin, int price) {
        std::printf("demo: after game %zu: bought %s for %d coins\n", run.games().size(),
                    skin.c_str(), price);
    };
    WireScreenshots(run, shots);
    run.onGameOver = [](const GameRunner::GameRecord& game) {
        PrintGame(game, "balls at the end");
    };
    while (Time::time < seconds && (options.frames == 0 || Time::frameCount < options.frames))
        run.Frame();
    if (auto playing = run.gameInProgress()) PrintGame(*playing, "still playing with balls");
    std::printf("demo: %zu games finished in %.1f s of game time, %llu frames\n",
                run.games().size(), Time::time, static_cast<unsigned long long>(Time::frameCount));
    if (shots.active()) {
        std::error_code ignored;
        std::printf("demo: %d screenshots in %s\n", shots.saved(),
                    std::filesystem::absolute(shots.folder(), ignored).c_str());
    }
    bool dumped = DumpIfAsked(options);
    Prefs::Close();
    return dumped ? 0 : 1;
}

int RunHeadless(const Options& options) {
    engine::HeadlessBackend headless;
    engine::ScriptFile header;
    if (!options.inputFile.empty()) {
        std::string error;
        auto loaded =
            engine::LoadInputScript(options.inputFile, headless.script(), 540, 960, error);
        if (!loaded) {
            std::fprintf(stderr, "zintra: %s: %s\n", options.inputFile.c_str(), error.c_str());
            return 2;
        }
        header = *loaded;
    }
    // A replay starts from the save its script gives (a recording's), else from an empty one,
    // so the same script always plays the same game.
    engine::StartFromSave(header.save);
    engine::StartClockAt(header.clock);
    uint64_t seed = options.seed.value_or(header.hasSeed ? header.seed : 1);
    ScreenshotTimer shots(headless, options.screenshotEvery, options.screenshotDir);
    // A recording plays on its window's screen; pictures are taken at that size.
    bool recorded = header.version >= 2;
    if (shots.active() && StartDrawing(headless, recorded ? header.screenWidth : 540,
                                       recorded ? header.screenHeight : 960))
        headless.paintWhen = [&shots] { return shots.due(); };
    GameRunner run(headless, seed);
    WireScreenshots(run, shots);
    // Frames are counted as the script counts them, paused ones too. Without --frames the run
    // lasts a minute or to the script's last event, whichever is later, or to its quit.
    uint64_t frames = options.frames > 0
                          ? options.frames
                          : std::max<uint64_t>(60 * 60, headless.script().lastFrame() + 1);
    while (headless.framesPolled() < frames && run.Frame()) {
    }
    std::printf("headless: seed %llu, %llu frames, %.1f s of game time\n",
                static_cast<unsigned long long>(seed),
                static_cast<unsigned long long>(headless.framesPolled()), Time::time);
    return DumpIfAsked(options) ? 0 : 1;
}

int RunWindow(const Options& options) {
    std::string error;
    std::unique_ptr<engine::SdlBackend> window = engine::SdlBackend::Open(error);
    if (!window) {
        if (options.modeGiven || !options.recordFile.empty()) {
            std::fprintf(stderr, "zintra: %s\n", error.c_str());
            return 1;
        }
        std::printf("zintra: no display (%s); playing the headless demo instead\n", error.c_str());
        std::fflush(stdout);  // before anything the demo may print to stderr
        Options demo = options;
        demo.seconds = kDefaultDemoSeconds;
        if (demo.screenshotDir.empty()) {
            demo.screenshotEvery = kNoDisplayScreenshotEvery;
            demo.screenshotDir = kNoDisplayScreenshotDir;
        }
        return RunDemo(demo);
    }
    engine::Log::SetEcho(true);
    window->SetIcon(*art::AppIcon());
    Prefs::Open(Prefs::DefaultDataFolder());
    uint64_t seed = options.seed.value_or(FreshSeed());
    std::unique_ptr<engine::InputRecorder> recorder;
    engine::Backend* backend = window.get();
    bool recording = !options.recordFile.empty();
    if (recording) {
        // The game's clock runs with the game, so that its replay reads the same times.
        int64_t start = engine::Clock::NowUtcSeconds();
        engine::StartClockAt(start);
        recorder = std::make_unique<engine::InputRecorder>(*window, options.recordFile, seed,
                                                           engine::SaveForRecording(), start);
        // A game asked to be recorded is not played unrecorded.
        if (!recorder->recording()) {
            std::fprintf(stderr, "zintra: --record: cannot write %s\n", options.recordFile.c_str());
            return 2;
        }
        backend = recorder.get();
    }
    {
        // A recorded game goes without adverts, as its replay does: they load on the package's
        // own thread in real seconds, which no script replays.
        std::optional<HouseAdsForRun> ads;
        if (!recording) ads.emplace(options, false);
        WatchBackend watch(*backend);
        GameRunner run(watch, seed);
        if (!recording) HouseAdsForRun::ApplySwitch(options);
        run.loop().drawPaused = DrawPaused;
        ScreenshotTimer shots(*window, options.screenshotEvery, options.screenshotDir);
        WireScreenshots(run, shots);
        while (run.Frame())
            if (engine::Input::GetKeyDown(engine::Key::F11)) window->ToggleFullscreen();
        DumpIfAsked(options);
    }
    Prefs::Close();
    return 0;
}
