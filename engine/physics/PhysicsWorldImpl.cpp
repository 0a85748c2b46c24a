/*
 * Keeps one Box2D body per simulated object in a table of reusable slots and carries poses both
 * ways. Before a step, PushMovedTransforms compares each transform with the pose remembered in its
 * slot and hands Box2D what code has changed. After it, WriteBackPoses copies the poses of moved
 * bodies to their transforms and remembers them, so that they do not pass for moves by code next
 * time. The two calls belong around the same step: a sweep begun by the first is ended by the
 * second.
 */
#include "engine/physics/PhysicsWorldImpl.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsIds.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

using physics::kDegrees;
using physics::kMinExtent;
using physics::ToMetres;

b2BodyType ToBox2D(BodyType t) {
    switch (t) {
        case BodyType::Dynamic:
            return b2_dynamicBody;
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Static:
            break;
    }
    return b2_staticBody;
}

uint64_t Key(const SceneObject& o) { return physics::Pack(o.handle()); }

struct Pose {
    Vector position;
    float degrees;
    Vector scale;
};

// Root objects are the common case (every ball): read their fields without walking parents.
Pose WorldPose(const Transform& t) {
    if (!t.parent()) return {t.localPosition, t.localRotation, t.localScale};
    return {t.position(), t.rotation(), t.lossyScale()};
}

// Brings an angle to between -180 and 180, the short way round: 350 gives fmod(530, 360) = 170,
// and less 180 that is -10.
float WrapDegrees(float d) {
    d = std::fmod(d + 180.f, 360.f);
    if (d < 0) d += 360.f;
    return d - 180.f;
}

}  // namespace

PhysicsWorld::Impl::Impl() {
    world.SetContactListener(&events);
    world.SetContinuousPhysics(true);
    slots.reserve(256);
}

// The b2World frees its bodies itself; components still attached just forget their slot.
PhysicsWorld::Impl::~Impl() {
    for (Slot& s : slots)
        if (s.body && s.component) s.component->slot_ = -1;
}

int32_t PhysicsWorld::Impl::SlotOf(const SceneObject& object) const {
    auto it = slotByObject.find(Key(object));
    return it == slotByObject.end() ? -1 : it->second;
}

int32_t PhysicsWorld::Impl::CreateSlot(SceneObject& object, Body* component) {
    int32_t index;
    if (!freeSlots.empty()) {
        index = freeSlots.back();
        freeSlots.pop_back();
    } else {
        index = static_cast<int32_t>(slots.size());
        // Growing the table can move the slots in memory, so a Slot reference taken before this
        // call must not be used after it.
        slots.emplace_back();
    }
    Slot& s = slots[index];
    // A reused slot gets a new generation, so an id made for its former body no longer matches.
    // Zero is skipped when the counter wraps.
    if (++s.generation == 0) s.generation = 1;
    s.object = &object;
    s.transform = &object.transform();
    s.component = component;
    s.type = component ? component->type : BodyType::Static;
    s.swept = false;
    s.ownVelocity = {0, 0};
    Pose pose = WorldPose(object.transform());
    s.x = pose.position.x;
    s.y = pose.position.y;
    s.degrees = pose.degrees;
    s.scale = pose.scale;

    b2BodyDef def;
    def.type = ToBox2D(s.type);
    def.position = ToMetres(s.x, s.y);
    def.angle = s.degrees / kDegrees;
    def.userData.pointer = physics::Pack({static_cast<uint32_t>(index), s.generation});
    if (component) {
        def.fixedRotation = component->fixedRotation;
        def.bullet = component->bullet;
        def.gravityScale = component->gravityScale;
        def.linearVelocity = ToMetres(component->velocity_);
        s.ownVelocity = def.linearVelocity;
        component->slot_ = index;
    }
    s.body = world.CreateBody(&def);
    slotByObject[Key(object)] = index;
    ++liveCount;
    // Colliders already enabled come in with the body; one enabled later arrives through
    // AttachCollider.
    for (auto& c : object.components()) {
        auto* collider = dynamic_cast<Collider*>(c.get());
        if (collider && collider->isActiveAndEnabled()) AddFixture(s, *collider);
    }
    return index;
}

void PhysicsWorld::Impl::DestroySlot(int32_t index) {
    Slot& s = slots[index];
    // A slot already free is left alone, or its index would enter freeSlots twice and two objects
    // would share it.
    if (!s.body) return;
    if (s.component) {
        // The component takes its velocity back, so a body switched off and on again resumes it.
        // During a sweep Box2D's value includes the carrying speed, so the saved one is used.
        s.component->velocity_ = physics::ToUnits(s.swept ? s.ownVelocity
                                                          : s.body->GetLinearVelocity());
        s.component->slot_ = -1;
    }
    world.DestroyBody(s.body);
    // The key is made from s.object, so this must come before the pointer is cleared.
    slotByObject.erase(Key(*s.object));
    s.body = nullptr;
    s.object = nullptr;
    s.transform = nullptr;
    s.component = nullptr;
    s.fixtures.clear();
    freeSlots.push_back(index);
    --liveCount;
}

void PhysicsWorld::Impl::AddFixture(Slot& slot, Collider& collider) {
    // A collider taken in by CreateSlot may still be attached by its own OnEnable; it must not get
    // a second fixture.
    for (const Fixture& f : slot.fixtures)
        if (f.collider == &collider) return;
    ColliderShape shape = collider.shape();
    Vector s = slot.scale;
    // The offset keeps the sign of the scale, while the extents use its absolute value: at scale
    // -2 an offset of 1 becomes -2, and a width of 1 gives a half-width of 1.
    b2Vec2 centre = ToMetres(collider.offset.x * s.x, collider.offset.y * s.y);
    b2PolygonShape box;
    b2CircleShape circle;
    b2FixtureDef def;
    if (shape.kind == ColliderShape::Kind::Circle) {
        float r = shape.radius * std::max(std::fabs(s.x), std::fabs(s.y));
        circle.m_radius = std::max(r, kMinExtent) * physics::kMetresPerUnit;
        circle.m_p = centre;
        def.shape = &circle;
    } else {
        // The lower limit keeps a zero size or scale from giving Box2D a flat box.
        float hx = std::max(shape.size.x * std::fabs(s.x) * 0.5f, kMinExtent);
        float hy = std::max(shape.size.y * std::fabs(s.y) * 0.5f, kMinExtent);
        box.SetAsBox(hx * physics::kMetresPerUnit, hy * physics::kMetresPerUnit, centre, 0);
        def.shape = &box;
    }
    def.density = 1;
    def.friction = collider.material.friction;
    def.restitution = collider.material.bounciness;
    def.restitutionThreshold = physics::kRestitutionThreshold;
    def.isSensor = collider.isTrigger;
    def.filter.categoryBits = collider.category;
    def.filter.maskBits = collider.mask;
    def.userData.pointer = physics::Pack(collider.handle());
    // Box2D clones the shape, so the local box and circle need not outlive this call.
    slot.fixtures.push_back({&collider, slot.body->CreateFixture(&def)});
}

void PhysicsWorld::Impl::RemoveFixture(Slot& slot, Collider& collider) {
    auto it = std::find_if(slot.fixtures.begin(), slot.fixtures.end(),
                           [&](const Fixture& f) { return f.collider == &collider; });
    if (it == slot.fixtures.end()) return;
    slot.body->DestroyFixture(it->fixture);
    slot.fixtures.erase(it);
}

void PhysicsWorld::Impl::RebuildFixtures(Slot& slot) {
    std::vector<Fixture> old;
    // The list is emptied first because AddFixture skips colliders it finds there.
    old.swap(slot.fixtures);
    for (const Fixture& f : old) slot.body->DestroyFixture(f.fixture);
    for (const Fixture& f : old) AddFixture(slot, *f.collider);
}

void PhysicsWorld::Impl::ApplyBodyFields(Slot& s) {
    // Needs a slot with a Body: for one made by colliders alone this pointer is null.
    Body& b = *s.component;
    s.type = b.type;
    s.body->SetType(ToBox2D(b.type));
    s.body->SetBullet(b.bullet);
    s.body->SetFixedRotation(b.fixedRotation);
    s.body->SetGravityScale(b.gravityScale);
    // A sleeping body would not feel a new gravity scale until something woke it.
    s.body->SetAwake(true);
}

void PhysicsWorld::Impl::PushMovedTransforms(float dt) {
    for (Slot& s : slots) {
        if (!s.body) continue;
        Pose pose = WorldPose(*s.transform);
        // The scale is baked into the fixtures, so a new one rebuilds them even when the pose is
        // unchanged.
        if (!(pose.scale == s.scale)) {
            s.scale = pose.scale;
            RebuildFixtures(s);
        }
        // Exact comparison works here: the remembered numbers are the very ones last read from or
        // written to the transform.
        if (pose.position.x == s.x && pose.position.y == s.y && pose.degrees == s.degrees)
            continue;
        b2Vec2 target = ToMetres(pose.position);
        b2Vec2 from = ToMetres(s.x, s.y);
        float turn = WrapDegrees(pose.degrees - s.degrees) / kDegrees;
        s.x = pose.position.x;
        s.y = pose.position.y;
        s.degrees = pose.degrees;
        // A kinematic mover (a sliding row) is carried to its new pose by velocity over the
        // step, so Box2D sees it sweep and pushes balls ahead of it. Teleported onto a ball,
        // it would leave Box2D to pull them apart, and that can shove the ball through a wall.
        b2Vec2 move = target - from;
        // The rest is placed at once below: other body types, a zero dt, which cannot be divided
        // by, and a move beyond Box2D's limit per step, which would be cut short.
        if (s.type == BodyType::Kinematic && dt > 0 &&
            move.LengthSquared() < b2_maxTranslationSquared) {
            s.ownVelocity = s.body->GetLinearVelocity();
            s.ownSpin = s.body->GetAngularVelocity();
            s.swept = true;
            // The carrying speed is spread over the whole dt, not one sub-step: 0.5 m in 0.02 s
            // adds 25 m/s to the mover's own velocity.
            s.body->SetLinearVelocity(s.ownVelocity + (1.f / dt) * move);
            s.body->SetAngularVelocity(s.ownSpin + turn / dt);
        } else {
            s.body->SetTransform(target, pose.degrees / kDegrees);
            s.body->SetAwake(true);
        }
    }
}

void PhysicsWorld::Impl::WriteBackPoses() {
    for (Slot& s : slots) {
        if (!s.body || s.type == BodyType::Static) continue;
        if (s.swept) {
            // A sweep lasts one Step; without its own velocity back, the mover would run on at the
            // carrying speed.
            s.swept = false;
            s.body->SetLinearVelocity(s.ownVelocity);
            s.body->SetAngularVelocity(s.ownSpin);
            // A mover with no motion of its own ends exactly where code put it, not a float's
            // breadth off after the sweep.
            if (s.ownVelocity.LengthSquared() == 0 && s.ownSpin == 0) {
                s.body->SetTransform(ToMetres(s.x, s.y), s.degrees / kDegrees);
                continue;
            }
        } else if (!s.body->IsAwake()) {
            // Box2D does not move a sleeping body, so the remembered pose still holds.
            continue;
        }
        Vector p = physics::ToUnits(s.body->GetPosition());
        float degrees = s.body->GetAngle() * kDegrees;
        Transform& t = *s.transform;
        if (!t.parent()) {
            // Only x and y are written, so the object keeps its z.
            t.localPosition.x = p.x;
            t.localPosition.y = p.y;
            t.localRotation = degrees;
            s.x = p.x;
            s.y = p.y;
            s.degrees = degrees;
        } else {
            t.position(Vector{p.x, p.y, t.position().z});
            t.rotation(degrees);
            // Read back what the parents made of it, so the next step sees no move by code.
            Vector now = t.position();
            s.x = now.x;
            s.y = now.y;
            s.degrees = t.rotation();
        }
    }
}

}  // namespace engine
