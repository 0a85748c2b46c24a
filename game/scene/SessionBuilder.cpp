/*
 * Builds two objects: one carries the score, session, start and play managers together, the other
 * carries the game-over manager, whose colours and line are filled in here.
 */
#include "game/scene/SessionBuilder.h"

#include "game/art/Palette.h"
#include "game/core/Engine.h"
#include "game/session/GameFinishedManager.h"
#include "game/session/MainGameHandler.h"
#include "game/session/PlayManager.h"
#include "game/session/ScoreHandler.h"
#include "game/session/ZintraGameManger.h"

namespace GameScene {

void BuildSession(engine::Scene& scene, engine::SpriteRenderer& warningLine) {
    SceneObject& game = scene.CreateObject("GameManager");
    game.AddComponent<ScoreHandler>();
    game.AddComponent<ZintraGameManger>();
    game.AddComponent<MainGameHandler>();
    game.AddComponent<PlayManager>();

    auto& finish = scene.CreateObject("GameFinished").AddComponent<GameFinishedManager>();
    finish.cameraWarningColor = art::palette::kCameraWarning;
    finish.warningLineColor = art::palette::kWarningFlash;
    // Taken by reference, so the line's renderer has to be built before this call.
    finish.warningLine = &warningLine;
}

}  // namespace GameScene
