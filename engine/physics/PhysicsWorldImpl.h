// Private to the physics bridge: the Box2D world behind PhysicsWorld and its body table. Each
// simulated object has one slot; Box2D's body keeps the slot's id, each fixture its collider's
// handle, so nothing in Box2D points at engine memory.
#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/physics/Body.h"
#include "engine/physics/PhysicsEvents.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

class Collider;
class SceneObject;
class Transform;

struct PhysicsWorld::Impl {
    Impl();
    ~Impl();

    struct Fixture {
        Collider* collider;
        b2Fixture* fixture;
    };
    struct Slot {
        b2Body* body = nullptr;  // null: the slot is free
        SceneObject* object = nullptr;
        Transform* transform = nullptr;
        Body* component = nullptr;  // null: colliders only, a static body
        uint32_t generation = 0;
        BodyType type = BodyType::Static;
        // The world pose last pushed to or read from the body: a transform that differs was
        // moved by code since.
        float x = 0, y = 0, degrees = 0;
        Vector scale;  // the world scale the fixtures were built for
        bool swept = false;  // a kinematic body carried to its new pose by velocity this step
        b2Vec2 ownVelocity{0, 0};  // what the game set, put back after a sweep
        float ownSpin = 0;
        std::vector<Fixture> fixtures;
    };

    int32_t SlotOf(const SceneObject& object) const;
    int32_t CreateSlot(SceneObject& object, Body* component);
    void DestroySlot(int32_t index);
    void AddFixture(Slot& slot, Collider& collider);
    void RemoveFixture(Slot& slot, Collider& collider);
    void RebuildFixtures(Slot& slot);
    void ApplyBodyFields(Slot& slot);

    void PushMovedTransforms(float dt);
    void WriteBackPoses();

    b2World world{b2Vec2{0, -9.81f}};
    physics::PhysicsEvents events;
    std::vector<Slot> slots;
    std::vector<int32_t> freeSlots;
    std::unordered_map<uint64_t, int32_t> slotByObject;  // attach and detach only
    size_t liveCount = 0;
    int lastSubSteps = 0;
};

}  // namespace engine
