/*
 * Builds the world-to-pixel mapping from the camera's position and size, and keeps the camera
 * listed with its scene's render world while enabled. The mapping is made afresh for each
 * conversion, so moving or resizing the camera takes effect at once.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/Scene.h"

namespace engine {

// Null without a current scene as well as without a camera, so callers must check.
Camera* Camera::main() {
    Scene* scene = Scene::current();
    return scene ? scene->render().mainCamera() : nullptr;
}

CameraView Camera::View(float widthPixels, float heightPixels) const {
    CameraView view;
    view.centre = transform().position();
    view.width = widthPixels;
    view.height = heightPixels;
    // A degenerate camera still maps finitely, so conversions never produce infinities.
    float size = std::max(orthographicSize, 1e-4f);
    // The size is half the height, hence the 2: size 5 on 1000 pixels gives 100 pixels per unit.
    view.pixelsPerUnit = std::max(heightPixels, 1.f) / (2 * size);
    return view;
}

Vector Camera::ScreenToWorldPoint(Vector pixels) const {
    return View(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()))
        .ScreenToWorld(pixels);
}

Vector Camera::WorldToScreenPoint(Vector world) const {
    return View(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()))
        .WorldToScreen(world);
}

void Camera::OnEnable() {
    scene().render().AddCamera(*this);
}

void Camera::OnDisable() {
    scene().render().RemoveCamera(*this);
}

}  // namespace engine
