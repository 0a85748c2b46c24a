// The slow-motion rule: once the player has moved the stopper, lifting the finger slows the
// game to a tenth and shows an overlay; holding it in the bottom strip brings normal speed back.
#pragma once

#include "game/core/Engine.h"
#include "game/core/FieldLayout.h"

class MovieEffect : public Component {
public:
    ZINTRA_COMPONENT(MovieEffect)
    static inline Ref<MovieEffect> instance;

    static constexpr float slowTimeScale = 0.1f;

    float timescale = 1;  // the normal time scale, taken on the first frame
    bool firstClickDone = false;
    Vector startingControllerPos;
    Ref<SceneObject> slowMoCanvas;
    float ypercentageToPlay =
        FieldLayout::kDragStripFraction;  // bottom strip, share of screen height
    float YScreen = 0;                    // screen height in pixels

    void OnCreate() override;
    void OnFirstFrame() override;
    void Update() override;
    ZINTRA_REFS(slowMoCanvas)

private:
    void NormalSpeed();
};
