// The autopilot plays with the double ball held down until there are over a thousand balls,
// game after game, and after every frame the field must still make sense: every ball at its
// speed, no ball through a wall. ZINTRA_SOAK_SECONDS sets the game time (the default keeps the
// suite quick; the long runs are done by hand with a larger value).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <unordered_map>

#include "engine/backend/HeadlessBackend.h"
#include "engine/input/Input.h"
#include "engine/physics/Body.h"
#include "engine/prefs/Prefs.h"
#include "engine/time/Time.h"
#include "game/core/FieldLayout.h"
#include "game/demo/Autopilot.h"
#include "game/demo/GameRunner.h"
#include "game/playfield/HeroBallHandler.h"
#include "game/scene/GameScene.h"

namespace {

using engine::Time;

double SoakSeconds() {
    const char* text = std::getenv("ZINTRA_SOAK_SECONDS");
    double seconds = text ? std::atof(text) : 0;
    return seconds > 0 ? seconds : 40;
}

long ResidentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

struct Findings {
    uint64_t slowBalls = 0;
    uint64_t escapes = 0;
    size_t mostBalls = 0;
    std::string firstSlow, firstEscape;
    static void Note(std::string& first, std::string what) {
        if (first.empty()) first = std::move(what);
    }
};

// Balls seen in the previous frame have had their first push; newer ones may still be at rest.
// Where each ball was then is kept to say where an escape came from.
using Seen = std::unordered_map<engine::Handle, Vector, engine::HandleHash>;

std::string Where(Vector p) {
    return std::to_string(p.x) + ", " + std::to_string(p.y);
}

void CheckField(Seen& known, Findings& f) {
    HeroBallHandler* handler = HeroBallHandler::instance.get();
    if (!handler) return;
    Seen now;
    f.mostBalls = std::max(f.mostBalls, handler->ballList.size());
    const float wall = FieldLayout::kWallInnerX + 0.02f;
    const float top = FieldLayout::kTopWallInnerY + 0.02f;
    const std::string frame = "frame " + std::to_string(Time::frameCount);
    for (const Ref<HeroBall>& ref : handler->ballList) {
        HeroBall* ball = ref.get();
        if (!ball || ball->object().isDestroying()) continue;
        engine::Handle id = ref.handle();
        Vector p = ball->transform().position();
        now[id] = p;
        engine::Body* body = ball->rigid.get();
        auto before = known.find(id);
        if (!body || before == known.end()) continue;
        Vector v = body->velocity();
        if (std::abs(v.Magnitude() - ball->ballSpeed) > 1e-3f * ball->ballSpeed) {
            ++f.slowBalls;
            f.Note(f.firstSlow, frame + ": a ball at " + Where(p) + " moves at " +
                                    std::to_string(v.Magnitude()));
        }
        if (std::abs(p.x) > wall || p.y > top) {
            ++f.escapes;
            f.Note(f.firstEscape, frame + ": a ball outside at " + Where(p) + ", moving " +
                                      Where(v) + ", from " + Where(before->second));
        }
    }
    known = std::move(now);
}

TEST(SoakTest, AThousandBallsStayFastAndInside) {
    Time::Reset();
    engine::Prefs::Close();
    engine::Input::Publish(engine::InputState{});
    engine::HeadlessBackend headless;
    Autopilot pilot(headless);
    pilot.doubleBallsUpTo = 1100;
    pilot.slowMotionEvery = 25;
    Findings findings;
    Seen known;
    long memoryAtThird = 0;
    const double seconds = SoakSeconds();
    {
        GameRunner run(pilot, 2024);
        while (Time::time < seconds) {
            run.Frame();
            CheckField(known, findings);
            if (memoryAtThird == 0 && Time::time >= seconds / 3)
                memoryAtThird = ResidentKilobytes();
        }
        long memoryAtEnd = ResidentKilobytes();
        std::printf(
            "soak: %.0f s of game time, %llu frames, %zu games, most balls %zu, "
            "memory %ld kB at a third, %ld kB at the end\n",
            Time::time, static_cast<unsigned long long>(Time::frameCount), run.games().size(),
            findings.mostBalls, memoryAtThird, memoryAtEnd);
        EXPECT_LT(memoryAtEnd, 2 * memoryAtThird + 16 * 1024);
    }
    EXPECT_GT(findings.mostBalls, 1000u);
    EXPECT_EQ(findings.slowBalls, 0u) << findings.firstSlow;
    EXPECT_EQ(findings.escapes, 0u) << findings.firstEscape;
    Time::Reset();
}

}  // namespace
