#include "game/playfield/StopperDragControl.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/UI.h"
#include "game/session/ZintraGameManger.h"

using engine::Input;

namespace {

float PointerWorldX() {
    const engine::Camera* camera = engine::Camera::main();
    return camera ? camera->ScreenToWorldPoint(Input::pointerPosition()).x : 0.f;
}

// Drags only while a game is played: a swipe in the ball shop or on a menu must not move the
// hidden stopper, or its release would start slow motion and every screen would crawl.
bool PlayingNow() {
    ZintraGameManger* manager = ZintraGameManger::instance.get();
    return !manager || manager->gameState == ZintraGameManger::GameState::game;
}

}  // namespace

void StopperDragControl::Update() {
    SceneObject* moved = controller.get();
    if (!moved) return;
    if (!PlayingNow()) {
        dragging_ = false;
        return;
    }
    if (Input::pointerDown()) {
        float stripTop = stripHeightFraction * static_cast<float>(engine::Screen::height());
        // A tap that a button took (the power-up buttons stand in the strip) is not a drag.
        dragging_ = Input::pointerPosition().y < stripTop && !engine::UI::pointerDownOnUI();
        grabPointerX_ = PointerWorldX();
        grabControllerX_ = moved->transform().position().x;
    }
    if (!Input::pointerHeld()) dragging_ = false;
    if (!dragging_) return;
    // The stopper grows with the bigger-stopper power-up: its reach shrinks to match.
    float scale = stopper ? stopper->transform().lossyScale().x : 1.f;
    float reach = std::max(0.f, wallInnerX - stopperHalfWidth * scale - wallGap);
    Vector position = moved->transform().position();
    float wanted =
        std::clamp(grabControllerX_ + (PointerWorldX() - grabPointerX_) * dragGain, -reach, reach);
    float step = maxSpeed * engine::Time::deltaTime;
    position.x = std::clamp(wanted, position.x - step, position.x + step);
    moved->transform().position(position);
}
