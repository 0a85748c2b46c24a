// The root of a screen: a layer of UI drawn over the world cameras, laid out in reference pixels
// of a portrait resolution and scaled to the screen. Canvases draw in sortingOrder (lower first;
// ties in the order they were made), all of them after every camera.
#pragma once

#include <cstdint>

#include "engine/base/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/CreationOrder.h"

namespace engine {

class Canvas : public Component {
public:
    ZINTRA_COMPONENT(Canvas)

    // The screen the layout is designed for, in canvas units.
    Vector referenceResolution{1080, 1920};
    // 0 scales by the width ratio, 1 by the height ratio, in between a blend of the two (taken
    // in log space, so 0.5 on a screen twice as wide as tall is the geometric mean).
    float matchWidthOrHeight = 0.5f;
    int sortingOrder = 0;

    // Screen pixels per canvas unit for a screen (or painter) of that size.
    float ScaleFactor(float screenWidth, float screenHeight) const;
    // The canvas's own size in canvas units on that screen: the reference resolution stretched
    // to the screen's aspect.
    Vector Size(float screenWidth, float screenHeight) const;
    // The same for the current screen (engine::Screen).
    float scaleFactor() const;
    Vector size() const;
    // Screen pixels (y from the bottom, as the input gives them) to canvas units.
    Vector ScreenToCanvas(Vector pixels) const;

    // A copy takes its place in the creation order afresh.
    uint64_t creationOrder() const { return creationOrder_.value(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    CreationOrder creationOrder_;
};

}  // namespace engine
