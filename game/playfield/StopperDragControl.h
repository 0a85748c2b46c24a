// The player's grip on the stopper: a drag that starts in the bottom strip of the screen moves
// the controller object sideways by as much as the finger moves, so the finger never has to
// cover the stopper. The stopper itself only copies the controller's x.
#pragma once

#include "game/core/Engine.h"

class StopperDragControl : public Component {
public:
    ZINTRA_COMPONENT(StopperDragControl)
    static inline Ref<StopperDragControl> instance;

    Ref<SceneObject> controller;      // the object the stopper follows
    float stripHeightFraction = 0.2f;  // drags start below this share of the screen height
    float minX = -2.2f;                // the controller's range in world x
    float maxX = 2.2f;
    float dragGain = 1.2f;             // world units moved per world unit of finger travel

    bool dragging() const { return dragging_; }

    void OnCreate() override { instance = this; }
    void Update() override;
    void VisitRefs(engine::RefVisitor& visit) override { visit(controller); }

private:
    bool dragging_ = false;
    float grabPointerX_ = 0;     // world x of the finger when the drag began
    float grabControllerX_ = 0;  // controller x at that moment
};
