// Private to the physics bridge: the Box2D worlds behind PhysicsWorld and its body table. Each
// simulated object has one slot; Box2D's bodies keep the slot's id, each fixture its
// collider's handle, so nothing in Box2D points at engine memory.
//
// There is one Box2D world per shard (see FilterClasses.h). A moving (dynamic) body lives in
// one shard; everything else (walls, bricks, pickups) has a copy in every shard, all moved
// together, so each ball meets the same field whichever shard it is in.
#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/physics/Body.h"
#include "engine/physics/FilterClasses.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/BallSolver.h"
#include "engine/physics/detail/PhysicsEvents.h"

namespace engine {

class Collider;
class SceneObject;
class Transform;

struct PhysicsWorld::Impl {
    Impl();
    ~Impl();

    struct Fixture {
        Collider* collider;
        b2Fixture* fixture;  // one per collider and copy of the body
    };
    struct Slot {
        b2Body* body = nullptr;       // the dynamic body, or shard 0's copy; null: the slot is free
        std::vector<b2Body*> copies;  // shards 1.. (bodies that do not move by themselves)
        SceneObject* object = nullptr;
        Transform* transform = nullptr;
        Body* component = nullptr;  // null: colliders only, a static body
        uint32_t generation = 0;
        BodyType type = BodyType::Static;
        int shard = 0;              // dynamic bodies
        physics::FilterKey filter;  // dynamic bodies, as counted in `classes`
        // The world pose last pushed to or read from the body: a transform that differs was
        // moved by code since.
        float x = 0, y = 0, degrees = 0;
        Vector scale;          // the world scale the fixtures were built for
        int32_t ball = -1;     // its place in the ball solver; its Box2D body is switched off then
        bool refused = false;  // its transform's pose was refused last step (PhysicsGuard)
        bool swept = false;    // a kinematic body carried to its new pose by velocity this step
        b2Vec2 ownVelocity{0, 0};  // what the game set, put back after a sweep
        float ownSpin = 0;
        std::vector<Fixture> fixtures;
    };

    template <class F>
    static void ForEachCopy(Slot& s, F&& f) {
        f(s.body);
        for (b2Body* b : s.copies) f(b);
    }

    int32_t SlotOf(const SceneObject& object) const;
    int32_t CreateSlot(SceneObject& object, Body* component);
    void DestroySlot(int32_t index);
    void AddFixture(Slot& slot, Collider& collider);
    void AddFixtureTo(Slot& slot, Collider& collider, b2Body* body);
    void RemoveFixture(Slot& slot, Collider& collider);
    void RebuildFixtures(Slot& slot);
    void ApplyBodyFields(int32_t index);
    // Call after a dynamic body's colliders changed: its filter may send it to another shard.
    void Reconsider(Slot& slot);
    void SetVelocity(Slot& slot, b2Vec2 v);

    void StepShards(float h);
    // The ball solver: which bodies it moves (see BallSolver.h), and the field it meets.
    bool FitsSolver(const Slot& slot) const;
    void Resolve(Slot& slot);  // joins, leaves or brings its ball up to date
    void JoinSolver(Slot& slot);
    void LeaveSolver(Slot& slot, bool handBack);
    void UpdateSolverBall(Slot& slot);
    void LoadField();
    // The slots of bodies that do not move by themselves (walls, bricks, pickups, stopper).
    const std::vector<int32_t>& FieldSlots();
    // Around each sub-step: where the moving bodies start, and then a check that none went
    // through a static body on the way (see KeepOutOfStatics in the source).
    void NoteStepStarts();
    void KeepOutOfStatics(float h);
    void PushMovedTransforms(float dt);
    void WriteBackPoses();

    b2World& World(int shard) { return *shards[shard]; }
    b2Body* MakeBox2DBody(Slot& slot, int32_t index, b2World& world, b2Vec2 velocity, float spin);
    void AddShard();
    int ChooseShard(const physics::FilterKey& filter);
    void MoveToShard(Slot& slot, int shard);
    physics::FilterKey FilterOf(const SceneObject& object) const;
    std::vector<Collider*> CollidersOf(const Slot& slot) const;

    physics::PhysicsEvents events;
    physics::BallSolver solver;
    bool solverOn = PhysicsWorld::ballSolver;
    b2Vec2 gravityMetres{0, -9.81f};
    std::vector<std::unique_ptr<b2World>> shards;
    std::vector<int> shardLoad;  // dynamic bodies per shard
    physics::FilterClasses classes;
    std::vector<Slot> slots;
    std::vector<int32_t> freeSlots;
    std::unordered_map<uint64_t, int32_t> slotByObject;  // attach and detach only
    struct StepStart {
        b2Vec2 centre;
        float speed;
    };
    std::vector<StepStart> stepStarts;  // by slot, for the sub-step being taken
    size_t liveCount = 0;
    std::vector<int32_t> fieldSlots;  // see FieldSlots
    bool fieldDirty = true;
    int lastSubSteps = 0;
};

}  // namespace engine
