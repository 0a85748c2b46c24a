// The game's managers, wired for a test: each one a test asks for is added to one object, in
// the order the game's own scene adds them, and kept in a member the test reaches it by.
//
//   class MyTest : public SceneFixture, protected testing_support::GameManagers { ... };
//   Build([&](Scene& s) { AddManagers(s, kScores | kMainGame | kFinish); ... });
#pragma once

#include "engine/scene/Scene.h"
#include "game/playfield/EnemyManager.h"
#include "game/playfield/HeroBallHandler.h"
#include "game/powerups/PowerupsManager.h"
#include "game/session/GameFinishedManager.h"
#include "game/session/MainGameHandler.h"
#include "game/session/PlayManager.h"
#include "game/session/ScoreHandler.h"
#include "game/session/ZintraGameManger.h"

namespace testing_support {

class GameManagers {
protected:
    enum Manager : unsigned {
        kScores = 1 << 0,       // ScoreHandler
        kGameManager = 1 << 1,  // ZintraGameManger
        kMainGame = 1 << 2,     // MainGameHandler
        kPlay = 1 << 3,         // PlayManager
        kFinish = 1 << 4,       // GameFinishedManager
        kRows = 1 << 5,         // EnemyManager
        kBalls = 1 << 6,        // HeroBallHandler
        kPowerups = 1 << 7,     // PowerupsManager
    };

    // Adds the managers of `which` to a new object `name` and returns it for the test's extras.
    engine::SceneObject& AddManagers(engine::Scene& s, unsigned which,
                                     const char* name = "Session") {
        engine::SceneObject& o = s.CreateObject(name);
        if (which & kScores) scores = &o.AddComponent<ScoreHandler>();
        if (which & kGameManager) manager = &o.AddComponent<ZintraGameManger>();
        if (which & kMainGame) main = &o.AddComponent<MainGameHandler>();
        if (which & kPlay) play = &o.AddComponent<PlayManager>();
        if (which & kFinish) finish = &o.AddComponent<GameFinishedManager>();
        if (which & kRows) rows = &o.AddComponent<EnemyManager>();
        if (which & kBalls) balls = &o.AddComponent<HeroBallHandler>();
        if (which & kPowerups) powerups = &o.AddComponent<PowerupsManager>();
        return o;
    }

    ScoreHandler* scores = nullptr;
    ZintraGameManger* manager = nullptr;
    MainGameHandler* main = nullptr;
    PlayManager* play = nullptr;
    GameFinishedManager* finish = nullptr;
    EnemyManager* rows = nullptr;
    HeroBallHandler* balls = nullptr;
    PowerupsManager* powerups = nullptr;
};

}  // namespace testing_support
