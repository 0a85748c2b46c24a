/*
 * Starts a coroutine that adds the first ball, then alternates between waiting and spawning a row
 * until gameOver is set.
 */
#include "game/session/PlayManager.h"

#include "game/playfield/EnemyManager.h"
#include "game/playfield/HeroBallHandler.h"
#include "game/session/GameFinishedManager.h"

void PlayManager::OnBeginGame() {
    StartRoutine(SpawnLoop());
}

Routine PlayManager::SpawnLoop() {
    if (auto* balls = HeroBallHandler::instance.get()) {
        Vector at = balls->spawnPoint ? balls->spawnPoint->transform().position() : Vector{};
        balls->AddNewBall(at);
    }
    while (!(GameFinishedManager::instance && GameFinishedManager::instance->gameOver)) {
        // The wait comes first, so the ball is alone for five seconds before this loop adds a row.
        co_await Wait::Seconds(kRowInterval);
        if (auto* rows = EnemyManager::instance.get()) rows->SpawnRow();
    }
}
