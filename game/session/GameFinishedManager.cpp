#include "game/session/GameFinishedManager.h"

#include "engine/render/Camera.h"
#include "game/playfield/EnemyBricks.h"
#include "game/playfield/EnemyManager.h"
#include "game/playfield/HeroBallHandler.h"
#include "game/session/MainGameHandler.h"

void GameFinishedManager::OnFirstFrame() {
    StartRoutine(ScreenWarningCheck());
    StartRoutine(WarningFlash());
}

// Not guarded: a later call clears whatever balls are listed again; MainGameHandler lets only
// the first game over through.
void GameFinishedManager::CallGameOver() {
    gameOver = true;
    if (auto* balls = HeroBallHandler::instance.get()) {
        for (auto& ball : balls->ballList)
            if (ball) engine::Destroy(ball->object());
        balls->ballList.clear();
    }
    if (auto* main = MainGameHandler::instance.get()) main->GameOver();
}

Routine GameFinishedManager::ScreenWarningCheck() {
    while (!gameOver) {
        warning = AnyBrickBelowWarningLine();
        co_await Wait::EndOfFrame();
    }
}

// Bricks broken this frame are still listed until the frame ends; they no longer count.
bool GameFinishedManager::AnyBrickBelowWarningLine() const {
    auto* rows = EnemyManager::instance.get();
    if (!rows) return false;
    for (const auto& ref : rows->BricksList) {
        auto* brick = ref.get();
        if (!brick || brick->object().isDestroying()) continue;
        if (brick->transform().position().y < warningHeight) return true;
    }
    return false;
}

namespace {
void Paint(const Ref<engine::SpriteRenderer>& line, Colour background, Colour lineColour) {
    if (auto* camera = engine::Camera::main()) camera->backgroundColour = background;
    if (auto* sprite = line.get()) sprite->colour = lineColour;
}
}  // namespace

// A cycle always runs to its end, so the colours are back where they were when it stops.
Routine GameFinishedManager::WarningFlash() {
    for (;;) {
        if (!warning) {
            co_await Wait::EndOfFrame();
            continue;
        }
        auto* camera = engine::Camera::main();
        Colour background = camera ? camera->backgroundColour : Colour::Black();
        Colour line = warningLine ? warningLine->colour : warningLineColor;
        float t = 0;
        do {
            t += engine::Time::deltaTime / flashPhaseSeconds;
            Paint(warningLine, Colour::Lerp(background, cameraWarningColor, t),
                  Colour::Lerp(line, warningLineColor, t));
            co_await Wait::EndOfFrame();
        } while (t <= 1);
        t = 0;
        do {
            t += engine::Time::deltaTime / flashPhaseSeconds;
            Paint(warningLine, Colour::Lerp(cameraWarningColor, background, t),
                  Colour::Lerp(warningLineColor, line, t));
            co_await Wait::EndOfFrame();
        } while (t <= 1);
        co_await Wait::EndOfFrame();
    }
}
