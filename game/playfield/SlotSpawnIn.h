// A slot arriving in a new row: its picture stays hidden while the old top row slides out of
// its place, then grows to full size, so the new row reads as arriving instead of printing its
// numbers over the old row's.
// Only the picture grows (a child that carries the sprite and the number); the slot's collider
// sits on the slot itself and keeps its size from the first frame.
#pragma once

#include "game/core/Engine.h"

class SlotSpawnIn : public Component {
public:
    ZINTRA_COMPONENT(SlotSpawnIn)

    Ref<SceneObject> look;  // the child holding the slot's pictures
    float seconds = 0.5f;   // of game time, as long as a row's slide, and slowed by slow motion

    // Scale of the picture `t` seconds into the spawn-in: 0 for the first part, 1 from
    // `seconds` on, with a small overshoot on the way.
    float ScaleAt(float t) const;

    void OnFirstFrame() override;
    void Update() override;
    ZINTRA_REFS(look)

private:
    void Place();
    float elapsed_ = 0;
    bool done_ = false;
};
