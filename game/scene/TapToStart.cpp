/*
 * Each frame reads the game state, lets a tap act on it, then sets the hint texts from the state
 * that results. Without a game manager nothing happens.
 */
#include "game/scene/TapToStart.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "game/session/ZintraGameManger.h"

using GameState = ZintraGameManger::GameState;

void TapToStart::Update() {
    ZintraGameManger* manager = ZintraGameManger::instance.get();
    if (!manager) return;
    GameState state = manager->gameState;
    bool tapped = engine::Input::pointerDown();
    if (tapped && state == GameState::menu) {
        manager->StartGame();
        // Read again after the start, so the hints can hide in this same frame.
        state = manager->gameState;
    } else if (tapped && state == GameState::gameover) {
        if (engine::Scene* scene = engine::Scene::current()) scene->Reload();
    }

    bool showing = state != GameState::game;
    // A gentle blink in real time, so it keeps its pace in slow motion.
    float phase = std::fmod(static_cast<float>(engine::Time::unscaledTime), blinkPeriod) / blinkPeriod;
    // Alpha swings between 1 and 0.1: with a period of 1.2 seconds it is 1 at 0 s, 0.1 at 0.6 s
    // and 1 again at 1.2 s.
    float alpha = 0.55f + 0.45f * std::cos(phase * 6.2831853f);
    for (engine::WorldText* text : {hint.get(), subHint.get()}) {
        if (!text) continue;
        text->enabled(showing);
        text->colour.a = text == hint.get() ? alpha : 0.8f;
    }
    if (engine::WorldText* text = hint.get())
        text->text = state == GameState::gameover ? "TAP TO PLAY AGAIN" : "TAP TO PLAY";
}
