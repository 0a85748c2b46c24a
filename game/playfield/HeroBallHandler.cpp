/*
 * Copies the ball template into play and keeps ballList in step with it. AddNewBall lists a copy
 * as soon as it is made, and DestroyBall unlists a ball before destroying its object.
 */
#include "game/playfield/HeroBallHandler.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "game/session/GameFinishedManager.h"

void HeroBallHandler::OnCreate() {
    instance = this;
    // Only the marker's picture is switched off; its transform still gives the spawn position.
    if (auto* marker = spawnPoint.get()) marker->enabled(false);
}

void HeroBallHandler::Update() {
    if (engine::Input::GetKeyDown(engine::Key::W) && spawnPoint)
        AddNewBall(spawnPoint->transform().position());
}

void HeroBallHandler::AddNewBall(Vector position) {
    auto* pattern = ball.get();
    if (!pattern) return;
    SceneObject& copy = engine::Instantiate(*pattern, position, 0);
    if (auto* added = copy.GetComponent<HeroBall>()) ballList.push_back(added);
}

void HeroBallHandler::DestroyBall(HeroBall& lost) {
    // Must come before the empty test, or the last ball would still be counted and the game would
    // not end.
    std::erase(ballList, Ref<HeroBall>(lost));
    if (ballList.empty())
        if (auto* finish = GameFinishedManager::instance.get()) finish->CallGameOver();
    if (auto* effect = destructionParticle.get()) {
        SceneObject& copy = engine::Instantiate(*effect, lost.transform().position(),
                                                effect->transform().rotation());
        engine::Destroy(copy, 3);
    }
    engine::Destroy(lost.object());
}
