#include "engine/physics/detail/PhysicsWorldImpl.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsGuard.h"
#include "engine/physics/detail/PhysicsIds.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

using physics::FilterKey;
using physics::kDegrees;
using physics::kMinExtent;
using physics::ToMetres;

// Balls one Box2D world takes before another one is opened. Broad-phase work grows with the
// square of the balls that share a world; every world also steps its own copy of the field.
constexpr int kBallsPerShard = 128;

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

uint64_t Key(const SceneObject& o) {
    return physics::Pack(o.handle());
}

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

// Refuses a pose the physics cannot take (see PhysicsGuard); true when it did. `quiet` leaves
// out the report, for a fault already reported and not mended since.
bool Refused(const SceneObject& o, const Pose& p, bool quiet = false) {
    bool usable = PhysicsGuard::Usable(p.position) && PhysicsGuard::Usable(p.degrees) &&
                  PhysicsGuard::Usable(p.scale);
    if (usable || quiet) return !usable;
    if (!PhysicsGuard::Usable(p.position))
        PhysicsGuard::Refuse(o, "position", p.position);
    else if (!PhysicsGuard::Usable(p.degrees))
        PhysicsGuard::Refuse(o, "rotation", {p.degrees, 0});
    else
        PhysicsGuard::Refuse(o, "scale", p.scale);
    return true;
}

// Puts a transform back to the pose its body keeps (a root's scale too).
void Restore(Transform& t, Vector at, float degrees, Vector scale) {
    if (!t.parent()) {
        t.localPosition = {at.x, at.y,
                           PhysicsGuard::Usable(t.localPosition.z) ? t.localPosition.z : 0};
        t.localRotation = degrees;
        t.localScale = scale;
        return;
    }
    float z = t.position().z;
    t.position(Vector{at.x, at.y, PhysicsGuard::Usable(z) ? z : 0});
    t.rotation(degrees);
}

float WrapDegrees(float d) {
    d = std::fmod(d + 180.f, 360.f);
    if (d < 0) d += 360.f;
    return d - 180.f;
}

}  // namespace

PhysicsWorld::Impl::Impl() {
    slots.reserve(256);
    AddShard();
}

// The b2Worlds free their bodies themselves; components still attached forget their slot.
PhysicsWorld::Impl::~Impl() {
    for (Slot& s : slots)
        if (s.body && s.component) s.component->slot_ = -1;
}

void PhysicsWorld::Impl::AddShard() {
    auto world = std::make_unique<b2World>(gravityMetres);
    world->SetContactListener(&events);
    world->SetContinuousPhysics(true);
    shards.push_back(std::move(world));
    shardLoad.push_back(0);
    b2World& w = *shards.back();
    for (size_t i = 0; i < slots.size(); ++i) {
        Slot& s = slots[i];
        if (!s.body || s.type == BodyType::Dynamic) continue;
        std::vector<Collider*> colliders = CollidersOf(s);
        s.copies.push_back(MakeBox2DBody(s, static_cast<int32_t>(i), w, s.body->GetLinearVelocity(),
                                         s.body->GetAngularVelocity()));
        for (Collider* c : colliders) AddFixtureTo(s, *c, s.copies.back());
    }
}

int32_t PhysicsWorld::Impl::SlotOf(const SceneObject& object) const {
    auto it = slotByObject.find(Key(object));
    return it == slotByObject.end() ? -1 : it->second;
}

// The colliders an object has or is about to have in the world: a collider enabled on a live
// object that is coming to life joins in a moment, and a Body arriving first must know them.
FilterKey PhysicsWorld::Impl::FilterOf(const SceneObject& o) const {
    FilterKey key;
    bool first = true;
    for (auto& c : o.components()) {
        auto* collider = dynamic_cast<Collider*>(c.get());
        if (!collider) continue;
        bool present = collider->isActiveAndEnabled() ||
                       (collider->enabled() && o.activeInHierarchy() && !o.isDestroying());
        if (!present) continue;
        if (!first && (collider->category != key.category || collider->mask != key.mask))
            key.uniform = false;
        key.category |= collider->category;
        key.mask |= collider->mask;
        first = false;
    }
    return key;
}

std::vector<Collider*> PhysicsWorld::Impl::CollidersOf(const Slot& s) const {
    std::vector<Collider*> out;
    for (const Fixture& f : s.fixtures)
        if (std::find(out.begin(), out.end(), f.collider) == out.end()) out.push_back(f.collider);
    return out;
}

int PhysicsWorld::Impl::ChooseShard(const FilterKey& filter) {
    if (!classes.Spreadable(filter)) return 0;
    auto least = std::min_element(shardLoad.begin(), shardLoad.end());
    if (*least < kBallsPerShard) return static_cast<int>(least - shardLoad.begin());
    AddShard();
    return static_cast<int>(shards.size()) - 1;
}

b2Body* PhysicsWorld::Impl::MakeBox2DBody(Slot& s, int32_t index, b2World& world, b2Vec2 velocity,
                                          float spin) {
    b2BodyDef def;
    // Colliders without a Body under a parent (bricks in a row) move with it: to Box2D they
    // are kinematic, so the move is swept like any kinematic body's. Root ones (walls) stay
    // static: a kinematic body joins the islands of every ball touching it, which costs.
    b2BodyType plain = s.transform->parent() ? b2_kinematicBody : b2_staticBody;
    def.type = s.component ? ToBox2D(s.type) : plain;
    def.position = ToMetres(s.x, s.y);
    def.angle = s.degrees / kDegrees;
    def.userData.pointer = physics::Pack({static_cast<uint32_t>(index), s.generation});
    def.linearVelocity = velocity;
    def.angularVelocity = spin;
    if (s.component) {
        def.fixedRotation = s.component->fixedRotation;
        def.bullet = s.component->bullet;
        def.gravityScale = s.component->gravityScale;
    }
    return world.CreateBody(&def);
}

int32_t PhysicsWorld::Impl::CreateSlot(SceneObject& object, Body* component) {
    int32_t index;
    if (!freeSlots.empty()) {
        index = freeSlots.back();
        freeSlots.pop_back();
    } else {
        index = static_cast<int32_t>(slots.size());
        slots.emplace_back();
    }
    if (++slots[index].generation == 0) slots[index].generation = 1;
    {
        Slot& s = slots[index];
        s.object = &object;
        s.transform = &object.transform();
        s.component = component;
        s.type = component ? component->type : BodyType::Static;
        s.swept = false;
        s.refused = false;
        s.ownVelocity = component ? ToMetres(component->velocity_) : b2Vec2{0, 0};
        s.ownSpin = 0;
        Pose pose = WorldPose(object.transform());
        if (Refused(object, pose)) {
            // Nowhere to leave it: a new body starts at the origin, upright, at its own size.
            pose = {Vector{}, 0, Vector::one()};
            Restore(object.transform(), pose.position, pose.degrees, pose.scale);
        }
        s.x = pose.position.x;
        s.y = pose.position.y;
        s.degrees = pose.degrees;
        s.scale = pose.scale;
        if (component) component->slot_ = index;
    }
    if (slots[index].type == BodyType::Dynamic) {
        FilterKey filter = FilterOf(object);
        std::vector<FilterKey> blocked;
        classes.Add(filter, blocked);
        slots[index].filter = filter;
        // A ball for the solver needs no shard of its own: its Box2D body is only kept.
        int shard = FitsSolver(slots[index]) ? 0 : ChooseShard(filter);  // may open a shard
        Slot& s = slots[index];
        s.shard = shard;
        ++shardLoad[shard];
        s.body = MakeBox2DBody(s, index, World(shard), s.ownVelocity, 0);
        for (const FilterKey& k : blocked)
            for (Slot& other : slots)
                if (other.body && other.type == BodyType::Dynamic && other.filter == k) {
                    MoveToShard(other, 0);
                    Resolve(other);
                }
    } else {
        Slot& s = slots[index];
        s.body = MakeBox2DBody(s, index, World(0), s.ownVelocity, 0);
        for (size_t k = 1; k < shards.size(); ++k)
            s.copies.push_back(
                MakeBox2DBody(s, index, World(static_cast<int>(k)), s.ownVelocity, 0));
    }
    Slot& s = slots[index];
    slotByObject[Key(object)] = index;
    ++liveCount;
    if (s.type != BodyType::Dynamic) fieldDirty = true;
    for (auto& c : object.components()) {
        auto* collider = dynamic_cast<Collider*>(c.get());
        if (collider && collider->isActiveAndEnabled()) AddFixture(s, *collider);
    }
    Resolve(slots[index]);
    return index;
}

void PhysicsWorld::Impl::DestroySlot(int32_t index) {
    Slot& s = slots[index];
    if (!s.body) return;
    if (s.ball >= 0) LeaveSolver(s, false);
    if (s.component) {
        s.component->velocity_ =
            physics::ToUnits(s.swept ? s.ownVelocity : s.body->GetLinearVelocity());
        s.component->slot_ = -1;
    }
    if (s.type == BodyType::Dynamic) {
        classes.Remove(s.filter);
        --shardLoad[s.shard];
        World(s.shard).DestroyBody(s.body);
    } else {
        World(0).DestroyBody(s.body);
        for (size_t k = 0; k < s.copies.size(); ++k)
            World(static_cast<int>(k + 1)).DestroyBody(s.copies[k]);
    }
    slotByObject.erase(Key(*s.object));
    if (s.type != BodyType::Dynamic) fieldDirty = true;
    s.body = nullptr;
    s.copies.clear();
    s.object = nullptr;
    s.transform = nullptr;
    s.component = nullptr;
    s.fixtures.clear();
    freeSlots.push_back(index);
    --liveCount;
}

void PhysicsWorld::Impl::MoveToShard(Slot& s, int shard) {
    if (s.ball >= 0) LeaveSolver(s, true);
    if (s.shard == shard) return;
    std::vector<Collider*> colliders = CollidersOf(s);
    b2Vec2 v = s.body->GetLinearVelocity();
    float spin = s.body->GetAngularVelocity();
    int32_t index = static_cast<int32_t>(&s - slots.data());
    World(s.shard).DestroyBody(s.body);
    s.fixtures.clear();
    --shardLoad[s.shard];
    s.shard = shard;
    ++shardLoad[shard];
    s.body = MakeBox2DBody(s, index, World(shard), v, spin);
    for (Collider* c : colliders) AddFixture(s, *c);
}

void PhysicsWorld::Impl::Reconsider(Slot& s) {
    if (s.type != BodyType::Dynamic || s.object->isDestroying() || !s.object->activeInHierarchy())
        return;
    FilterKey filter = FilterOf(*s.object);
    if (filter != s.filter) {
        classes.Remove(s.filter);
        std::vector<FilterKey> blocked;
        classes.Add(filter, blocked);
        s.filter = filter;
        if (!classes.Spreadable(filter)) MoveToShard(s, 0);
        for (const FilterKey& k : blocked)
            for (Slot& other : slots)
                if (other.body && other.type == BodyType::Dynamic && other.filter == k) {
                    MoveToShard(other, 0);
                    Resolve(other);
                }
    }
    Resolve(s);
}

void PhysicsWorld::Impl::AddFixture(Slot& slot, Collider& collider) {
    for (const Fixture& f : slot.fixtures)
        if (f.collider == &collider) return;
    ForEachCopy(slot, [&](b2Body* b) { AddFixtureTo(slot, collider, b); });
}

void PhysicsWorld::Impl::AddFixtureTo(Slot& slot, Collider& collider, b2Body* body) {
    ColliderShape shape = collider.shape();
    Vector s = slot.scale;
    b2Vec2 centre = ToMetres(collider.offset.x * s.x, collider.offset.y * s.y);
    b2PolygonShape box;
    b2CircleShape circle;
    b2FixtureDef def;
    if (shape.kind == ColliderShape::Kind::Circle) {
        float r = shape.radius * std::max(std::fabs(s.x), std::fabs(s.y));
        circle.m_radius = std::max(r, kMinExtent) * physics::kMetresPerUnit;
        circle.m_p = centre;
        def.shape = &circle;
    } else if (shape.kind == ColliderShape::Kind::Polygon && shape.points.size() >= 3) {
        b2Vec2 corners[b2_maxPolygonVertices];
        int count = static_cast<int>(std::min<size_t>(shape.points.size(), b2_maxPolygonVertices));
        for (int i = 0; i < count; ++i) {
            Vector p = shape.points[static_cast<size_t>(i)] + collider.offset;
            corners[i] = ToMetres(p.x * s.x, p.y * s.y);
        }
        box.Set(corners, count);
        def.shape = &box;
    } else {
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
    slot.fixtures.push_back({&collider, body->CreateFixture(&def)});
}

void PhysicsWorld::Impl::RemoveFixture(Slot& slot, Collider& collider) {
    std::erase_if(slot.fixtures, [&](const Fixture& f) {
        if (f.collider != &collider) return false;
        f.fixture->GetBody()->DestroyFixture(f.fixture);
        return true;
    });
}

void PhysicsWorld::Impl::RebuildFixtures(Slot& slot) {
    std::vector<Collider*> colliders = CollidersOf(slot);
    for (Collider* c : colliders) RemoveFixture(slot, *c);
    for (Collider* c : colliders) AddFixture(slot, *c);
}

void PhysicsWorld::Impl::ApplyBodyFields(int32_t index) {
    Slot& s = slots[index];
    Body& b = *s.component;
    if (b.type != s.type) {
        // Moving bodies and the rest are kept differently (one world or all): start afresh.
        SceneObject& o = *s.object;
        DestroySlot(index);
        CreateSlot(o, &b);
        return;
    }
    ForEachCopy(s, [&](b2Body* body) {
        body->SetBullet(b.bullet);
        body->SetFixedRotation(b.fixedRotation);
        body->SetGravityScale(b.gravityScale);
        body->SetAwake(true);
    });
    Resolve(s);
}

void PhysicsWorld::Impl::SetVelocity(Slot& s, b2Vec2 v) {
    if (s.ball >= 0) {
        solver.balls[s.ball].velocity = v;
        return;
    }
    if (s.swept) {
        s.ownVelocity = v;
        return;
    }
    ForEachCopy(s, [&](b2Body* b) { b->SetLinearVelocity(v); });
}

void PhysicsWorld::Impl::StepShards(float h) {
    for (size_t k = 0; k < shards.size(); ++k) {
        // Iteration counts as Box2D advises; our bodies rarely stack, so they are seldom all
        // used.
        if (shardLoad[k] > 0) {
            shards[k]->Step(h, 8, 3);
            continue;
        }
        // Nothing in it that Box2D moves itself (the balls are the solver's): a step would
        // only walk its bodies. The kinematic ones are carried to where the step would take
        // them.
        for (int32_t i : FieldSlots()) {
            Slot& s = slots[i];
            b2Body* b = k == 0 ? s.body : s.copies[k - 1];
            if (b->GetType() != b2_kinematicBody) continue;
            b2Vec2 v = b->GetLinearVelocity();
            float w = b->GetAngularVelocity();
            if (v.x == 0 && v.y == 0 && w == 0) continue;
            b->SetTransform(b->GetPosition() + h * v, b->GetAngle() + h * w);
        }
    }
}

const std::vector<int32_t>& PhysicsWorld::Impl::FieldSlots() {
    if (fieldDirty) {
        fieldSlots.clear();
        for (size_t i = 0; i < slots.size(); ++i)
            if (slots[i].body && slots[i].type != BodyType::Dynamic)
                fieldSlots.push_back(static_cast<int32_t>(i));
        fieldDirty = false;
    }
    return fieldSlots;
}

void PhysicsWorld::Impl::NoteStepStarts() {
    stepStarts.resize(slots.size());
    for (size_t i = 0; i < slots.size(); ++i) {
        const Slot& s = slots[i];
        if (!s.body || s.type != BodyType::Dynamic || s.ball >= 0) continue;
        stepStarts[i] = {s.body->GetWorldCenter(), s.body->GetLinearVelocity().Length()};
    }
}

namespace {

// The nearest static, solid fixture that a moving body's filter meets along a segment.
class StaticHit : public b2RayCastCallback {
public:
    explicit StaticHit(const FilterKey& mover) : mover_(mover) {}

    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
        const b2Filter& f = fixture->GetFilterData();
        if (fixture->GetBody()->GetType() != b2_staticBody || fixture->IsSensor() ||
            (f.categoryBits & mover_.mask) == 0 || (mover_.category & f.maskBits) == 0)
            return -1;  // not there for this body: go on as if it were not
        hit = true;
        this->point = point;
        this->normal = normal;
        return fraction;  // only nearer ones from now on
    }

    bool hit = false;
    b2Vec2 point{0, 0};
    b2Vec2 normal{0, 0};

private:
    FilterKey mover_;
};

// How far the body reaches from its centre at least: the room it needs in front of a face.
float Clearance(b2Body& body) {
    float reach = 0;
    for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext())
        if (!f->IsSensor() && f->GetType() == b2Shape::e_circle)
            reach = std::max(reach, f->GetShape()->m_radius);
    return std::max(reach, b2_polygonRadius);
}

}  // namespace

// Box2D can send a ball through a wall when a body moved by code drives it into the wall: it
// bounces the ball between the two many times within one sub-step, each bounce off the mover
// adds twice the mover's speed, and once the ball has used up its time-of-impact sub-steps it
// travels the rest of the step, hundreds of units a second fast, without looking. A static
// body never gives way, so a moving body that crossed one's face during the sub-step is put
// back in front of the face it crossed first, its velocity mirrored off it. Only bodies that
// went further than their own speed at the start could carry them are looked at: for the rest
// Box2D's continuous collision holds.
void PhysicsWorld::Impl::KeepOutOfStatics(float h) {
    for (size_t i = 0; i < slots.size(); ++i) {
        Slot& s = slots[i];
        if (!s.body || s.type != BodyType::Dynamic || s.ball >= 0) continue;
        b2Body& body = *s.body;
        const StepStart& start = stepStarts[i];
        b2Vec2 end = body.GetWorldCenter();
        b2Vec2 travel = end - start.centre;
        float allowed = start.speed * h + b2_linearSlop;
        if (travel.LengthSquared() <= allowed * allowed) continue;
        StaticHit nearest(s.filter);
        World(s.shard).RayCast(&nearest, start.centre, end);
        if (!nearest.hit) continue;
        b2Vec2 n = nearest.normal;
        b2Vec2 centre = nearest.point + Clearance(body) * n;
        body.SetTransform(body.GetPosition() + (centre - end), body.GetAngle());
        b2Vec2 v = body.GetLinearVelocity();
        float into = b2Dot(v, n);
        if (into < 0) body.SetLinearVelocity(v - 2 * into * n);
    }
}

void PhysicsWorld::Impl::PushMovedTransforms(float dt) {
    for (Slot& s : slots) {
        if (!s.body) continue;
        Pose pose = WorldPose(*s.transform);
        // Code that keeps writing a bad value (a stopper following a broken pointer) is
        // reported once, not every frame.
        bool again = s.refused;
        s.refused = Refused(*s.object, pose, again);
        if (s.refused) {
            // The body stays where it was, and so does the picture.
            Restore(*s.transform, {s.x, s.y}, s.degrees, s.scale);
            continue;
        }
        if (!(pose.scale == s.scale)) {
            s.scale = pose.scale;
            RebuildFixtures(s);
            if (s.ball >= 0) UpdateSolverBall(s);  // the heavy ball's size
        }
        if (pose.position.x == s.x && pose.position.y == s.y && pose.degrees == s.degrees) continue;
        b2Vec2 target = ToMetres(pose.position);
        b2Vec2 move = target - ToMetres(s.x, s.y);
        float turn = WrapDegrees(pose.degrees - s.degrees) / kDegrees;
        s.x = pose.position.x;
        s.y = pose.position.y;
        s.degrees = pose.degrees;
        if (s.ball >= 0) {
            solver.balls[s.ball].position = target;
            if (turn != 0) UpdateSolverBall(s);
            continue;
        }
        // A kinematic mover (a sliding row) is carried to its new pose by velocity over the
        // step, so Box2D sees it sweep and pushes balls ahead of it. Teleported onto a ball,
        // it would leave Box2D to pull them apart, and that can shove the ball through a wall.
        if (s.body->GetType() == b2_kinematicBody && dt > 0 &&
            move.LengthSquared() < b2_maxTranslationSquared) {
            s.ownVelocity = s.body->GetLinearVelocity();
            s.ownSpin = s.body->GetAngularVelocity();
            s.swept = true;
            b2Vec2 v = s.ownVelocity + (1.f / dt) * move;
            float w = s.ownSpin + turn / dt;
            ForEachCopy(s, [&](b2Body* b) {
                b->SetLinearVelocity(v);
                b->SetAngularVelocity(w);
            });
        } else {
            float angle = pose.degrees / kDegrees;
            ForEachCopy(s, [&](b2Body* b) {
                b->SetTransform(target, angle);
                b->SetAwake(true);
            });
        }
    }
}

void PhysicsWorld::Impl::WriteBackPoses() {
    for (Slot& s : slots) {
        if (!s.body || (s.type == BodyType::Static && !s.swept)) continue;
        if (s.swept) {
            s.swept = false;
            ForEachCopy(s, [&](b2Body* b) {
                b->SetLinearVelocity(s.ownVelocity);
                b->SetAngularVelocity(s.ownSpin);
            });
            // A mover with no motion of its own ends exactly where code put it, not a float's
            // breadth off after the sweep.
            if (s.ownVelocity.LengthSquared() == 0 && s.ownSpin == 0) {
                b2Vec2 p = ToMetres(s.x, s.y);
                float angle = s.degrees / kDegrees;
                ForEachCopy(s, [&](b2Body* b) { b->SetTransform(p, angle); });
                continue;
            }
        } else if (s.ball < 0 && !s.body->IsAwake()) {
            continue;
        }
        Vector p =
            physics::ToUnits(s.ball >= 0 ? solver.balls[s.ball].position : s.body->GetPosition());
        float degrees = s.ball >= 0 ? s.degrees : s.body->GetAngle() * kDegrees;
        Transform& t = *s.transform;
        if (!t.parent()) {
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
