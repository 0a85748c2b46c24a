// The promise that a seed and a script replay the same game frame by frame.
#include <gtest/gtest.h>

#include <string>

#include "engine/backend/HeadlessBackend.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputScriptFile.h"
#include "engine/prefs/Prefs.h"
#include "engine/time/Time.h"
#include "game/demo/GameRunner.h"
#include "game/demo/StateDump.h"

namespace {

using engine::InputState;
using engine::Key;

// Plays the whole game scene from a script on a fresh in-memory save and returns the final
// state, without the log (whose lines carry the run's own wording, not the game's).
std::string Play(const std::string& scriptText, uint64_t frames) {
    engine::Time::Reset();
    engine::Prefs::Close();
    engine::Input::Publish(InputState{});
    engine::HeadlessBackend backend;
    std::string error;
    auto header = engine::ParseInputScript(scriptText, backend.script(), 540, 960, error);
    EXPECT_TRUE(header) << error;
    std::string dump;
    {
        GameRunner run(backend, header ? header->seed : 0);
        while (engine::Time::frameCount < frames) run.Frame();
        dump = StateDump::ToJson();
    }
    engine::Time::Reset();
    return dump.substr(0, dump.find("\"log\""));
}

TEST(ReplayTest, TheSameSeedAndScriptPlayTheSameGame) {
    // Start, drag the stopper about, let go for slow motion, come back, take two power-ups.
    std::string script =
        "seed 99\n10 down 270 60\n40 move 150 60\n90 move 420 60\n150 move 300 60\n"
        "200 up 300 60\n260 down 300 60\n300 key 1\n320 key 2\n400 move 200 60\n";
    std::string first = Play(script, 900);
    std::string second = Play(script, 900);
    EXPECT_EQ(first, second);
    // The game was played: bricks were hit.
    EXPECT_EQ(first.find("\"highScore\": 0,"), std::string::npos) << first;

    // A different seed deals different bricks.
    std::string other = Play("seed 100" + script.substr(script.find('\n')), 900);
    EXPECT_NE(first, other);
}

}  // namespace
