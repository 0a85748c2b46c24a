// A small game scene for the power-up tests: the manager with its double ball, the score and
// session handlers, a counting sound manager, the ball handler with a ball template and spawn
// point, and a stopper following a controller object.
#pragma once

#include <functional>
#include <vector>

#include "engine/input/Input.h"
#include "engine/physics/Body.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/audio/SoundsManager.h"
#include "game/playfield/BallStopper.h"
#include "game/playfield/HeroBall.h"
#include "game/playfield/HeroBallHandler.h"
#include "game/powerups/PowerUp_DoubleBall.h"
#include "game/powerups/PowerupsManager.h"
#include "game/session/MainGameHandler.h"
#include "game/session/ScoreHandler.h"
#include "support/SceneFixture.h"

namespace powerups_test {

struct CountingSounds : SoundsManager {
    ZINTRA_COMPONENT(CountingSounds)
    void OnCreate() override { instance = this; }
    void PlayGameOverSound() override {}
    void BallSpawnSound() override {}
    void PlayBallHitSound() override {}
    void PlayBallDeathSound() override {}
    void PlayConsumableSound() override { ++consumables; }
    int consumables = 0;
};

class PowerupsScene : public testing_support::SceneFixture {
protected:
    static constexpr Vector kSpawnPoint{0.5f, -3.5f, 0.25f};

    void SetUp() override {
        SceneFixtureOn::SetUp();
        backend.script = [this](engine::InputState& in) {
            for (auto k : pressed_) in.keysDown[static_cast<int>(k)] = true;
            pressed_.clear();
        };
    }

    // `extra` adds the test's own objects after the common ones.
    void BuildGame(std::function<void(engine::Scene&)> extra = {}) {
        // A table test builds one scene per case; the previous one goes first.
        loop.reset();
        scene.reset();
        Build([this, extra](engine::Scene& s) {
            auto& holder = s.CreateObject("powerups");
            manager = &holder.AddComponent<PowerupsManager>();
            holder.AddComponent<PowerUp_DoubleBall>();
            scores = &s.CreateObject("scores").AddComponent<ScoreHandler>();
            s.CreateObject("session").AddComponent<MainGameHandler>();
            sounds = &s.CreateObject("sounds").AddComponent<CountingSounds>();

            auto& ball = s.CreateTemplate("ball");
            ball.AddComponent<engine::Body>();
            ball.AddComponent<engine::CircleCollider>().radius = 0.15f;
            ball.AddComponent<HeroBall>();
            auto& spawn = s.CreateObject("spawn point");
            spawn.transform().localPosition = kSpawnPoint;
            balls = &s.CreateObject("balls").AddComponent<HeroBallHandler>();
            balls->ball = &ball;
            balls->spawnPoint = &spawn.AddComponent<engine::SpriteRenderer>();

            // Far below the field, so no ball of these tests counts as lost.
            controller = &s.CreateObject("controller");
            auto& stopperObject = s.CreateObject("stopper");
            stopperObject.transform().localPosition = Vector{0, -20};
            stopper = &stopperObject.AddComponent<BallStopper>();
            stopper->followTransform = controller;
            stopper->doubleScale = Vector::one();

            if (extra) extra(s);
        });
    }

    // Runs one frame in which the keys go down.
    void PressKeys(std::vector<engine::Key> keys) {
        pressed_ = std::move(keys);
        Frames(1);
    }

    std::vector<Vector> BallPositions() const {
        std::vector<Vector> at;
        for (auto& b : balls->ballList) at.push_back(b->transform().position());
        return at;
    }

    PowerupsManager* manager = nullptr;
    ScoreHandler* scores = nullptr;
    CountingSounds* sounds = nullptr;
    HeroBallHandler* balls = nullptr;
    SceneObject* controller = nullptr;
    BallStopper* stopper = nullptr;

private:
    std::vector<engine::Key> pressed_;
};

}  // namespace powerups_test
