// The recorder writes what a window gave each frame so that the script gives back exactly the
// same: every input state bit for bit, and every frame's real time.
#include "engine/input/InputRecorder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engine/input/InputScriptFile.h"
#include "support/InputTrace.h"
#include "support/TempPath.h"
#include "support/TestBackend.h"

namespace {

using engine::InputState;
using engine::Key;
using engine::Vector;

// A window stand-in: each frame changes the state as a step says and takes its own time.
class StepBackend : public testing_support::TestBackend {
public:
    struct Step {
        std::function<void(InputState&)> change;
        double seconds;
    };
    explicit StepBackend(std::vector<Step> steps) : steps_(std::move(steps)) {}
    void PollInput(InputState& state) override {
        if (frame_ < steps_.size()) steps_[frame_].change(state);
    }
    double FrameSeconds() override { return frame_ < steps_.size() ? steps_[frame_++].seconds : 0; }

private:
    std::vector<Step> steps_;
    size_t frame_ = 0;
};

void Press(InputState& s, Vector at) {
    s.pointerDown = s.pointerHeld = true;
    s.pointerPosition = at;
}

void Release(InputState& s, Vector at) {
    s.pointerUp = true;
    s.pointerHeld = false;
    s.pointerPosition = at;
}

TEST(InputRecorderTest, AScriptGivesBackEveryFrameOfTheWindowExactly) {
    using Step = StepBackend::Step;
    std::vector<Step> steps = {
        {[](InputState&) {}, 0.016000000000000001},
        {[](InputState& s) {
             Press(s, {0.1f, 1.f / 3});
         },
         0.0166813},
        // Less than half a pixel: once rounded away, and the stopper drifted in the replay.
        {[](InputState& s) { s.pointerPosition.x += 1e-6f; }, 1e-7},
        // Released and pressed again within one frame: ends held.
        {[](InputState& s) {
             Release(s, {200.25f, 50});
             Press(s, {200.25f, 50});
             s.pointerUp = true;
         },
         0.25},
        {[](InputState& s) {
             s.keysDown[int(Key::W)] = s.keysDown[int(Key::Enter)] = true;
             s.wheel = -3;
             s.focusLost = true;  // going away ends the press
             Release(s, s.pointerPosition);
         },
         3.5},
        {[](InputState& s) {
             s.focusLost = false;
             s.screenWidth = 720;
             s.screenHeight = 1281;
         },
         1.0 / 3},
        {[](InputState& s) {
             s.pointerPosition = {-12.5f, 99999.f};
         },
         0.02},  // hover
        {[](InputState& s) {
             Press(s, {7, 8});
             Release(s, {7, 9});
         },
         0.017},
        {[](InputState& s) { s.quit = true; }, 0.018},
    };
    const std::string path = testing_support::TempPath("recorder-exact.txt");
    StepBackend window(steps);
    engine::InputRecorder recorder(
        window, path, 77, {{"best score", 5, ""}, {"name", std::nullopt, "a #%b"}}, 1766563200);
    ASSERT_TRUE(recorder.recording());
    std::vector<std::string> seen;
    std::vector<double> times;
    InputState state;
    for (size_t frame = 0; frame < steps.size(); ++frame) {
        // As the frame loop does: held state carries over, this frame's flags start afresh.
        state.pointerDown = state.pointerUp = state.quit = false;
        for (bool& k : state.keysDown) k = false;
        state.wheel = 0;
        recorder.PollInput(state);
        seen.push_back(testing_support::Describe(state));
        times.push_back(recorder.FrameSeconds());
    }

    engine::InputScript script;
    std::string error;
    // The playback screen is another one on purpose: a recording must not be scaled.
    auto header = engine::LoadInputScript(path, script, 100, 100, error);
    ASSERT_TRUE(header) << error;
    EXPECT_EQ(header->version, engine::kInputScriptVersion);
    EXPECT_EQ(header->seed, 77u);
    EXPECT_EQ(header->clock, 1766563200);
    EXPECT_EQ(header->save, (std::vector<engine::ScriptSaveValue>{
                                {"best score", 5, ""}, {"name", std::nullopt, "a #%b"}}));
    InputState replay;
    for (size_t frame = 0; frame < steps.size(); ++frame) {
        script.Apply(frame, replay);
        EXPECT_EQ(testing_support::Describe(replay), seen[frame]) << "frame " << frame;
        EXPECT_EQ(script.frameTime(), times[frame]) << "frame " << frame;
    }
    std::remove(path.c_str());
}

}  // namespace
