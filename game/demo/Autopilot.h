// A player made of code: it presses the menu's play button, drags the stopper under the ball that
// will land first, now and then lets go for a moment of slow motion, and presses play on the
// game-over screen; between games it now and then visits the ball shop (AutopilotShopper) and
// asks for free coins (AutopilotAdverts), whose adverts and dialogs it answers, and looks at the
// leaderboard (AutopilotSocial). It wraps
// a backend and writes its pointer into the input of every frame, so the game sees it exactly as it
// sees a finger. The demo, the soak test and the benchmark drive the game with it.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/backend/Backend.h"
#include "engine/base/Vector.h"
#include "engine/scene/SceneObject.h"
#include "game/core/FieldLayout.h"
#include "game/demo/AutopilotAdverts.h"
#include "game/demo/AutopilotShopper.h"
#include "game/demo/AutopilotSocial.h"

namespace engine {
class Button;
}
class ZintraGameManger;

class Autopilot : public engine::Backend {
public:
    explicit Autopilot(engine::Backend& inner) : inner_(inner) {}

    // Seconds of real time between short releases of the pointer (0: never let go).
    float slowMotionEvery = 20;
    float slowMotionSeconds = 1.5f;
    // Presses the double-ball key whenever fewer balls than this are in play (0: never).
    int doubleBallsUpTo = 0;
    // The walls for the landing guess: the ball centre's reach in world x.
    float wallX = FieldLayout::kWallInnerX - FieldLayout::kBallRadius;
    // How far from the stopper's middle it lets balls land (0 middle, 1 the very ends).
    float aimSpread = 1.0f;
    // The chance, every second and a half, that it looks the wrong way for that while: a
    // perfect player never ends a game. 0 for the soak test and the benchmark.
    float missChance = 0;
    // Its trips to the ball shop; off for runs that only measure the field.
    AutopilotShopper shopper;
    AutopilotAdverts adverts;
    // Its looks at the leaderboard.
    AutopilotSocial social;
    // Presses play and then never touches the field: how long a game lasts with no player.
    bool idle = false;

    void PollInput(engine::InputState& state) override;
    double FrameSeconds() override { return inner_.FrameSeconds(); }
    engine::Painter* BeginPaint() override { return inner_.BeginPaint(); }
    void EndPaint() override { inner_.EndPaint(); }
    void Pace(int targetFrameRate) override { inner_.Pace(targetFrameRate); }
    engine::AudioDevice& audio() override { return inner_.audio(); }
    bool SaveScreenshot(const std::string& path) override { return inner_.SaveScreenshot(path); }

private:
    // The world x the stopper should be at: under the first ball to come down to it.
    float TargetX();
    void Press(engine::InputState& state, float worldX);
    void Release(engine::InputState& state);
    // Between games: the shop's next step, or on a menu screen the shop or play button.
    void BetweenGames(engine::InputState& state, ZintraGameManger& manager);
    void Tap(engine::InputState& state, engine::Button& button);

    engine::Backend& inner_;
    uint64_t frames_ = 0;
    double heldSeconds_ = 0;      // real time since the pointer last went down
    double releasedSeconds_ = 0;  // real time since it was let go
    bool wasPlaying_ = false;
    bool held_ = false;
    uint64_t rolledPeriod_ = ~uint64_t{0};
    bool missing_ = false;
    uint32_t dice_ = 0x9E3779B9u;  // its own randomness, apart from the game's
    engine::Vector position_;
};
