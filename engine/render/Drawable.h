// Base of everything the render world draws. A drawable is registered while it is active and
// draws each frame in the order of sortingOrder (lower first; ties in creation order).
#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/CreationOrder.h"

namespace engine {

class RenderBatch;

class Drawable : public Component {
public:
    Drawable() = default;
    // A copy starts unregistered.
    Drawable(const Drawable& other) : Component(other), sortingOrder(other.sortingOrder) {}

    int sortingOrder = 0;

    // Adds this frame's triangles or texts; called only while active.
    virtual void Draw(RenderBatch& batch) const = 0;

    // Overrides must call these, which register and unregister with the render world.
    void OnEnable() override;
    void OnDisable() override;

    // A copy is a new drawable: it takes its place in the creation order afresh.
    uint64_t creationOrder() const { return creationOrder_.value(); }

private:
    friend class RenderWorld;
    CreationOrder creationOrder_;
    int32_t slot_ = -1;        // index in its layer of the render world while registered
    int registeredOrder_ = 0;  // the sorting order of that layer
};

}  // namespace engine
