// The first-game hint over the drag strip ("drag here", with arrows swaying side to side): shown
// while a game runs until the player's first drag of the stopper, and never again after it,
// across launches too.
#pragma once

#include "game/core/Engine.h"

class DragHint : public Component {
public:
    ZINTRA_COMPONENT(DragHint)
    static constexpr const char* kPrefKey = "DRAG_HINT_DONE";  // 1 once the player has dragged

    Ref<SceneObject> hint;  // hidden and shown; swayed by `swayX` world units around its place
    float swayX = 0.35f;
    float swaySeconds = 1.4f;  // one sway there and back, in real time

    void OnCreate() override;
    void Update() override;
    ZINTRA_REFS(hint)

private:
    bool done_ = false;
    float baseX_ = 0;
    double clock_ = 0;
};
