#include "game/playfield/StopperDragControl.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"

using engine::Input;

namespace {

float PointerWorldX() {
    const engine::Camera* camera = engine::Camera::main();
    return camera ? camera->ScreenToWorldPoint(Input::pointerPosition()).x : 0.f;
}

}  // namespace

void StopperDragControl::Update() {
    SceneObject* moved = controller.get();
    if (!moved) return;
    if (Input::pointerDown()) {
        float stripTop = stripHeightFraction * static_cast<float>(engine::Screen::height());
        dragging_ = Input::pointerPosition().y < stripTop;
        grabPointerX_ = PointerWorldX();
        grabControllerX_ = moved->transform().position().x;
    }
    if (!Input::pointerHeld()) dragging_ = false;
    if (!dragging_) return;
    Vector position = moved->transform().position();
    position.x = std::clamp(grabControllerX_ + (PointerWorldX() - grabPointerX_) * dragGain, minX,
                            maxX);
    moved->transform().position(position);
}
