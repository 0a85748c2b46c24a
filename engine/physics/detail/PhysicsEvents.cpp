#include "engine/physics/detail/PhysicsEvents.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/detail/PhysicsIds.h"
#include "engine/scene/SceneObject.h"

namespace engine::physics {
namespace {

Collider* Resolve(Handle h) {
    return static_cast<Collider*>(Registry::components().Get(h));
}

// An object destroyed by an earlier handler of this step still hears the rest of the step's
// events: it stays readable until the end of the frame, and a brick broken by the first of two
// balls still bursts at the second. Switched off objects and colliders hear nothing.
bool Hears(const Collider& c) {
    return c.object().activeInHierarchy() && c.isActiveAndEnabled();
}

}  // namespace

PhysicsEvents::PhysicsEvents() {
    queue_.reserve(256);
    dispatching_.reserve(256);
}

void PhysicsEvents::BeginContact(b2Contact* contact) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    Handle a = Unpack(fa->GetUserData().pointer);
    Handle b = Unpack(fb->GetUserData().pointer);
    if (fa->IsSensor() || fb->IsSensor()) {
        if (fa->IsSensor()) queue_.push_back({a, b, {}, {}, 0, true});
        if (fb->IsSensor()) queue_.push_back({b, a, {}, {}, 0, true});
        return;
    }
    b2WorldManifold m;
    contact->GetWorldManifold(&m);
    int count = contact->GetManifold()->pointCount;
    // Box2D's normal points from A to B: each side gets it pointing towards the other.
    queue_.push_back({a, b, m.normal, {m.points[0], m.points[1]}, count, false});
    queue_.push_back({b, a, -m.normal, {m.points[0], m.points[1]}, count, false});
}

void PhysicsEvents::QueueContact(Handle a, Handle b, b2Vec2 normal, b2Vec2 point) {
    queue_.push_back({a, b, normal, {point, {0, 0}}, 1, false});
    queue_.push_back({b, a, -normal, {point, {0, 0}}, 1, false});
}

void PhysicsEvents::QueueTrigger(Handle sensor, Handle other) {
    queue_.push_back({sensor, other, {}, {}, 0, true});
}

void PhysicsEvents::Dispatch() {
    dispatching_.swap(queue_);
    for (const Event& e : dispatching_) Deliver(e);
    dispatching_.clear();
}

void PhysicsEvents::Deliver(const Event& e) {
    Collider* self = Resolve(e.self);
    Collider* other = Resolve(e.other);
    if (!self || !other || !Hears(*self)) return;
    SceneObject& receiver = self->object();
    // Handlers may add components: walk the ones there when the event arrived.
    const size_t count = receiver.components().size();
    if (e.trigger) {
        for (size_t i = 0; i < count; ++i) {
            Component& c = *receiver.components()[i];
            if (c.isActiveAndEnabled()) c.OnTriggerEnter(*other);
        }
        return;
    }
    SceneObject& touched = other->object();
    Contact contact{&touched,
                    touched.tag,
                    other,
                    self,
                    Vector{e.normal.x, e.normal.y},
                    e.pointCount,
                    {ToUnits(e.points[0]), ToUnits(e.points[1])}};
    for (int i = e.pointCount; i < 2; ++i) contact.points[i] = Vector{};
    for (size_t i = 0; i < count; ++i) {
        Component& c = *receiver.components()[i];
        if (c.isActiveAndEnabled()) c.OnContact(contact);
    }
}

}  // namespace engine::physics
