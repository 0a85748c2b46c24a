// An orthographic camera looking down the z axis. orthographicSize is half the visible height in
// world units; the visible width follows the viewport's aspect. Every active camera draws the
// whole scene into the full viewport, in the order of depth (lower first; ties in the order they
// were switched on), so a camera switched on later (the shop's) covers the ones below it.
// Switching a camera off (enabled(false)) takes it out of drawing.
#pragma once

#include "engine/base/Colour.h"
#include "engine/base/Vector.h"
#include "engine/render/CameraView.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera : public Component {
public:
    ZINTRA_COMPONENT(Camera)

    float orthographicSize = 5;
    Colour backgroundColour = Colour::Black();
    float depth = 0;
    // Off: draws over what the cameras below drew instead of clearing first.
    bool clearBackground = true;

    // The first camera switched on among the active ones of the current scene, or null.
    static Camera* main();

    // Screen pixels have y measured from the bottom, as the input gives them, on a screen of
    // engine::Screen's size (the game's viewport inside any letterbox bars). The result lies in
    // the z = 0 plane; the z of `pixels` is ignored.
    Vector ScreenToWorldPoint(Vector pixels) const;
    Vector WorldToScreenPoint(Vector world) const;

    // The mapping for a viewport of that many pixels (drawing uses the painter's size).
    CameraView View(float widthPixels, float heightPixels) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
