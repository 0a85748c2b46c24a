// What a hit looks like on a brick: a white flash over its picture that fades at once, and its
// life number popping. The flash is a picture of its own laid over the brick's, so the tint of
// the brick's own picture (which the hit burst takes its colour from) is never touched.
#pragma once

#include "engine/physics/Contact.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Engine.h"

class BrickHitFlash : public Component {
public:
    ZINTRA_COMPONENT(BrickHitFlash)

    Ref<engine::SpriteRenderer> flash;  // white, over the brick's picture; clear between hits
    Ref<SceneObject> number;            // the life number's object, scaled by the pop
    float flashAlpha = 0.75f;
    float flashSeconds = 0.16f;
    float popScale = 1.4f;  // the number's size at the height of the pop
    float popSeconds = 0.22f;

    void OnContact(const engine::Contact& contact) override;
    void Update() override;
    ZINTRA_REFS(flash, number)

private:
    void Show();
    float sinceHit_ = 1e9f;  // game seconds since the last hit
};
