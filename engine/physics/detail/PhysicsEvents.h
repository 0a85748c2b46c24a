// Private to the physics bridge: collects contact and trigger beginnings during a step and
// hands them to the components after it. During the step the world is locked, so the listener
// only writes down the two colliders' handles and the contact geometry; nothing is resolved
// until Dispatch, when an object may already be gone or going.
#pragma once

#include <box2d/box2d.h>

#include <vector>

#include "engine/scene/Handle.h"

namespace engine::physics {

class PhysicsEvents : public b2ContactListener {
public:
    PhysicsEvents();

    void BeginContact(b2Contact* contact) override;
    // The same two events from the ball solver: `a` and `b` began to touch, `normal` from a to
    // b; and `other` entered the trigger `sensor`.
    void QueueContact(Handle a, Handle b, b2Vec2 normal, b2Vec2 point);
    void QueueTrigger(Handle sensor, Handle other);

    // Calls OnContact / OnTriggerEnter for every queued event, in the order they happened.
    // A receiver that is gone or switched off by its turn is skipped; one pending destruction
    // still hears, like the other side, since both stay readable for the whole frame.
    void Dispatch();

    size_t queued() const { return queue_.size(); }

private:
    struct Event {
        Handle self;   // the collider whose components hear of it (the trigger, for triggers)
        Handle other;  // the collider touched
        b2Vec2 normal;
        b2Vec2 points[2];
        int pointCount;
        bool trigger;
    };
    void Deliver(const Event& e);

    std::vector<Event> queue_;
    // Dispatch swaps the queue in here, so both keep their capacity across frames.
    std::vector<Event> dispatching_;
};

}  // namespace engine::physics
