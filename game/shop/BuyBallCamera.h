// The shop's own camera, looking at the catalogue row away from the field. The shop switches
// it on while it is open; drawn after the field's camera, it covers the field.
#pragma once

#include "engine/render/Camera.h"
#include "game/core/Engine.h"

class BuyBallCamera : public Component {
public:
    ZINTRA_COMPONENT(BuyBallCamera)
    static inline Ref<BuyBallCamera> instance;

    Ref<engine::Camera> currentCamera;

    void CameraActive(bool activated) {
        if (auto* camera = currentCamera.get()) camera->enabled(activated);
    }

    void OnCreate() override {
        instance = this;
        currentCamera = GetComponent<engine::Camera>();
    }
    ZINTRA_REFS(currentCamera)
};
