// The player's grip on the stopper: a drag that starts in the bottom strip of the screen moves
// the controller object sideways by as much as the finger moves, so the finger never has to
// cover the stopper. The stopper itself only copies the controller's x.
#pragma once

#include "game/core/Engine.h"
#include "game/core/FieldLayout.h"

class StopperDragControl : public Component {
public:
    ZINTRA_COMPONENT(StopperDragControl)
    static inline Ref<StopperDragControl> instance;

    Ref<SceneObject> controller;  // the object the stopper follows
    Ref<SceneObject> stopper;     // keeps its ends off the walls, whatever its size
    // Drags start below this share of the screen height.
    float stripHeightFraction = FieldLayout::kDragStripFraction;
    float wallInnerX = FieldLayout::kWallInnerX;  // the walls' inner faces at plus and minus this x
    float stopperHalfWidth = 0.6f;                // at the stopper's scale 1
    // Room kept between a stopper end and a wall: a ball caught there must not be squeezed
    // through the wall.
    float wallGap = 0.3f;
    // World units per second of game time. The stopper sweeps into the balls it meets; a faster
    // sweep would fling them hard enough to squeeze past a wall.
    float maxSpeed = 30;
    float dragGain = 1.2f;  // world units moved per world unit of finger travel

    bool dragging() const { return dragging_; }

    void OnCreate() override { instance = this; }
    void Update() override;
    ZINTRA_REFS(controller, stopper)

private:
    bool dragging_ = false;
    float grabPointerX_ = 0;     // world x of the finger when the drag began
    float grabControllerX_ = 0;  // controller x at that moment
};
