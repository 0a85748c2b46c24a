/*
 * Shows the hint only while a game runs and no drag has been seen; the first drag is stored in the
 * preferences, which OnCreate reads back.
 */
#include "game/playfield/DragHint.h"

#include <cmath>

#include "game/playfield/StopperDragControl.h"
#include "game/session/ZintraGameManger.h"

void DragHint::OnCreate() {
    done_ = engine::Prefs::GetInt(kPrefKey, 0) != 0;
    if (SceneObject* shown = hint.get()) {
        baseX_ = shown->transform().localPosition.x;
        shown->SetActive(false);
    }
}

void DragHint::Update() {
    SceneObject* shown = hint.get();
    if (!shown) return;
    if (!done_)
        if (auto* drag = StopperDragControl::instance.get(); drag && drag->dragging()) {
            // Set before `show` is worked out, so the hint goes in the same frame.
            done_ = true;
            engine::Prefs::SetInt(kPrefKey, 1);
        }
    auto* manager = ZintraGameManger::instance.get();
    bool show = !done_ && manager && manager->gameState == ZintraGameManger::GameState::game;
    if (shown->activeSelf() != show) shown->SetActive(show);
    if (!show) return;
    clock_ += engine::Time::unscaledDeltaTime;
    constexpr double kTwoPi = 6.283185307179586;
    // Offset from the stored base, so it cannot drift: 0.35 s into a 1.4 s sway it stands at
    // baseX_ + swayX.
    shown->transform().localPosition.x =
        baseX_ + swayX * static_cast<float>(std::sin(clock_ * kTwoPi / swaySeconds));
}
