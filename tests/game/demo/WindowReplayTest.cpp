// A game played in the window and recorded with --record replays exactly without a window:
// the same state, frame by frame. The window is the real SDL backend (on the dummy video driver
// in the test runs), with real and uneven frame times; the player is the autopilot, and a
// stand-in for the desktop sends the window to the background for a while and resizes it.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "engine/backend/HeadlessBackend.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/base/Clock.h"
#include "engine/input/Input.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputScriptFile.h"
#include "engine/input/InputScriptStart.h"
#include "engine/prefs/Prefs.h"
#include "engine/time/Time.h"
#include "game/demo/Autopilot.h"
#include "game/demo/GameRunner.h"
#include "game/demo/StateDump.h"
#include "game/session/ScoreHandler.h"
#include "support/TempPath.h"

namespace {

using engine::InputState;
using engine::Prefs;

// The desktop around the window: uneven frames, a spell in the background and a new size.
// It keeps one frame time per frame, however often it is asked (the autopilot asks too).
class Desktop : public engine::Backend {
public:
    explicit Desktop(engine::Backend& window) : window_(window) {}
    void PollInput(InputState& state) override {
        window_.PollInput(state);
        std::this_thread::sleep_for(std::chrono::milliseconds(frame_ * 7 % 13));
        seconds_ = window_.FrameSeconds();
        if (frame_ >= 200 && frame_ < 230) state.focusLost = true;
        if (frame_ >= 300) {
            state.screenWidth = 603;
            state.screenHeight = 1072;
        }
        ++frame_;
    }
    double FrameSeconds() override { return seconds_; }
    engine::Painter* BeginPaint() override { return window_.BeginPaint(); }
    void EndPaint() override { window_.EndPaint(); }
    void Pace(int) override {}
    engine::AudioDevice& audio() override { return window_.audio(); }
    bool SaveScreenshot(const std::string&) override { return false; }

private:
    engine::Backend& window_;
    int frame_ = 0;
    double seconds_ = 0;
};

// The state after a frame, without the log (whose lines are the run's, not the game's).
std::string State() {
    std::string dump = StateDump::ToJson();
    return dump.substr(0, dump.find("\"log\""));
}

void FreshStart() {
    engine::StartClockAt(std::nullopt);
    engine::Time::Reset();
    Prefs::Close();
    engine::Input::Publish(InputState{});
}

TEST(WindowReplayTest, AGameRecordedInTheWindowReplaysExactlyWithoutOne) {
    constexpr int kFrames = 600;
    constexpr uint64_t kSeed = 4242;
    const std::string path = testing_support::TempPath("window-replay.txt");
    std::vector<std::string> window;
    FreshStart();
    {
        std::string error;
        engine::SdlBackendOptions options;
        options.vsync = false;
        options.sound = true;  // the real mixer (on the dummy audio driver in the test runs)
        auto sdl = engine::SdlBackend::Open(error, options);
        if (!sdl) GTEST_SKIP() << "no video driver can open a window: " << error;
        // The player's save: coins to buy double balls with, and a best score to beat.
        Prefs::SetInt(ScoreHandler::kSpecialPointsKey, 40);
        Prefs::SetInt(ScoreHandler::kHighScoreKey, 3);
        Desktop desktop(*sdl);
        Autopilot player(desktop);
        player.slowMotionEvery = 2;
        player.slowMotionSeconds = 0.7f;
        player.doubleBallsUpTo = 6;
        player.missChance = 0.3f;
        // As the game does when it records: its clock runs with the game from here.
        const int64_t start = engine::Clock::NowUtcSeconds();
        engine::StartClockAt(start);
        engine::InputRecorder recorder(player, path, kSeed, engine::SaveForRecording(), start);
        ASSERT_TRUE(recorder.recording());
        GameRunner run(recorder, kSeed);
        for (int frame = 0; frame < kFrames; ++frame) {
            run.Frame();
            window.push_back(State());
        }
        EXPECT_GT(engine::Time::time, 3.0);  // the game was played, not just the menu
        EXPECT_LT(engine::Time::timeScale + 0.f, 2.f);
    }

    FreshStart();
    engine::HeadlessBackend headless;
    std::string error;
    auto header = engine::LoadInputScript(path, headless.script(), 540, 960, error);
    ASSERT_TRUE(header) << error;
    engine::StartFromSave(header->save);
    engine::StartClockAt(header->clock);
    GameRunner run(headless, header->seed);
    for (int frame = 0; frame < kFrames; ++frame) {
        run.Frame();
        // The first frame that differs is the one to look at; the rest follow from it.
        ASSERT_EQ(State(), window[frame]) << "frame " << frame;
    }
    FreshStart();
    std::remove(path.c_str());
}

}  // namespace
