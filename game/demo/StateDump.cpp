/*
 * Gathers the state of the running game from its singletons into one JSON object, which WriteFile
 * puts on disk. A manager that does not exist leaves its keys out, so a reader can tell a missing
 * score from a score of 0. Balls, bricks and pickups are always present as arrays, empty when
 * there is nothing to list.
 */
#include "game/demo/StateDump.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/physics/Body.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "game/playfield/EnemyBricks.h"
#include "game/playfield/EnemyManager.h"
#include "game/playfield/HeroBallHandler.h"
#include "game/powerups/PowerupsManager.h"
#include "game/session/GameFinishedManager.h"
#include "game/session/ScoreHandler.h"
#include "game/session/ZintraGameManger.h"

using nlohmann::json;

namespace {

// Only the field plane is reported; z is dropped.
json Xy(Vector v) {
    return json::array({v.x, v.y});
}

const char* StateName(ZintraGameManger::GameState state) {
    switch (state) {
        case ZintraGameManger::GameState::menu:
            return "menu";
        case ZintraGameManger::GameState::game:
            return "game";
        case ZintraGameManger::GameState::gameover:
            return "gameover";
        case ZintraGameManger::GameState::shop:
            return "shop";
    }
    // Reached only by a value that matches none of the cases.
    return "unknown";
}

// Refs that no longer resolve are skipped, so there can be fewer entries than in ballList.
json Balls() {
    json balls = json::array();
    if (HeroBallHandler* handler = HeroBallHandler::instance.get())
        for (const Ref<HeroBall>& ref : handler->ballList)
            if (HeroBall* ball = ref.get()) {
                engine::Body* body = ball->rigid.get();
                // A ball without a body is still listed, with zero velocity.
                balls.push_back({{"position", Xy(ball->transform().position())},
                                 {"velocity", Xy(body ? body->velocity() : Vector{})}});
            }
    return balls;
}

// A broken brick stays in BricksList until its OnDestroy takes it out, so those already going are
// filtered here.
json Bricks() {
    json bricks = json::array();
    if (EnemyManager* manager = EnemyManager::instance.get())
        for (const Ref<EnemyBricks>& ref : manager->BricksList)
            if (EnemyBricks* brick = ref.get(); brick && !brick->object().isDestroying())
                bricks.push_back(
                    {{"position", Xy(brick->transform().position())}, {"life", brick->life}});
    return bricks;
}

// Leaves out pickups already taken and those hidden by themselves or by a parent; without a
// current scene the array is empty.
json Pickups() {
    json pickups = json::array();
    if (engine::Scene* scene = engine::Scene::current())
        for (SceneObject* pickup : scene->FindAllWithTag(StateDump::kPickupTag))
            if (!pickup->isDestroying() && pickup->activeInHierarchy())
                pickups.push_back(
                    {{"name", pickup->name}, {"position", Xy(pickup->transform().position())}});
    return pickups;
}

}  // namespace

std::string StateDump::ToJson() {
    json dump;
    dump["frame"] = engine::Time::frameCount;
    dump["time"] = engine::Time::time;
    dump["timeScale"] = engine::Time::timeScale;
    if (ZintraGameManger* manager = ZintraGameManger::instance.get())
        dump["gameState"] = StateName(manager->gameState);
    if (ScoreHandler* scores = ScoreHandler::instance.get()) {
        dump["score"] = scores->score();
        dump["highScore"] = scores->highScore();
        dump["specialPoints"] = scores->specialPoints();
    }
    if (GameFinishedManager* finish = GameFinishedManager::instance.get()) {
        dump["gameOver"] = finish->gameOver;
        dump["warning"] = finish->warning;
    }
    if (PowerupsManager* powers = PowerupsManager::instance.get())
        dump["powerups"] = {{"shooter_tmr", powers->shooter_tmr},
                            {"blocker_tmr", powers->blocker_tmr},
                            {"heavy_tmr", powers->heavy_tmr},
                            {"doubleStick", powers->doubleStick}};
    dump["balls"] = Balls();
    dump["bricks"] = Bricks();
    dump["pickups"] = Pickups();
    dump["log"] = engine::Log::History();
    // Indented by two spaces. The library throws here on a string that is not valid UTF-8, so
    // object names and log lines must be UTF-8.
    return dump.dump(2);
}

bool StateDump::WriteFile(const std::string& path) {
    // Replaces the content of an existing file.
    std::ofstream out(path, std::ios::trunc);
    out << ToJson() << '\n';
    // Flushed before the test so that errors in writing buffered text count too; a failed open
    // also ends up false here.
    return static_cast<bool>(out.flush());
}
