// The 2D physics world of a scene. Bodies and colliders register here when they come to life;
// the frame loop steps it and then dispatches the contacts and trigger entries of the step.
#pragma once

#include <cstddef>
#include <memory>

#include "engine/base/Vector.h"

namespace engine {

class Body;
class Collider;

class PhysicsWorld {
public:
    // The longest sub-step: a longer frame is cut into equal sub-steps no longer than this.
    static constexpr float maxSubStep = 1.f / 60.f;
    // Whether worlds made from now on move balls (moving circles that meet no other moving
    // body, bounce at full speed and feel no gravity) in their own solver instead of Box2D.
    // Off, everything is Box2D's, as the tests' yardstick.
    static inline bool ballSolver = true;

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Pushes code-moved transforms to their bodies, steps by `dt` of scaled time in sub-steps
    // of at most 1/60 s, writes dynamic poses back, and queues the step's events.
    void Step(float dt);
    // Calls OnContact / OnTriggerEnter for the queued events, also on objects pending destruction.
    void DispatchEvents();

    // Scaled by each body's gravityScale (0 by default, so only bodies that ask fall).
    Vector gravity() const;
    void gravity(Vector g);

    // Objects simulated now (one body each, whether it has a Body or colliders only).
    size_t bodyCount() const;
    // Of those, the balls that the ball solver moves.
    size_t solverBallCount() const;
    // Events waiting for DispatchEvents.
    size_t queuedEventCount() const;
    // Sub-steps taken by the last Step.
    int lastSubStepCount() const;

private:
    // Bodies and colliders register themselves as they are enabled and disabled.
    friend class Body;
    friend class Collider;
    void AttachBody(Body& body);
    void DetachBody(Body& body);
    void RefreshBody(Body& body);
    void AttachCollider(Collider& collider);
    void DetachCollider(Collider& collider);
    void RefreshCollider(Collider& collider);
    Vector VelocityOf(const Body& body) const;
    void SetVelocityOf(Body& body, Vector v);

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
