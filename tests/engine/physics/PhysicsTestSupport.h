// Small physics scenes for the tests: walls, balls and a component that writes down what the
// physics world tells it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"

namespace physics_test {

struct HeardContact {
    std::string other;
    std::string tag;
    const engine::Collider* otherCollider;
    const engine::Collider* collider;
    engine::Vector normal;
    int pointCount;
    engine::Vector point;
};

class ContactLog : public engine::Component {
public:
    ZINTRA_COMPONENT(ContactLog)
    std::vector<HeardContact> contacts;
    std::vector<std::string> triggers;
    std::function<void(ContactLog&, const engine::Contact&)> onContact;

    void OnContact(const engine::Contact& c) override {
        contacts.push_back({c.other->name, c.tag, c.otherCollider, c.collider, c.normal,
                            c.pointCount, c.points[0]});
        if (onContact) onContact(*this, c);
    }
    void OnTriggerEnter(engine::Collider& other) override {
        triggers.push_back(other.object().name);
    }
};

// A static wall: colliders only, no Body.
inline engine::SceneObject& MakeWall(engine::Scene& s, const std::string& name, engine::Vector at,
                                     engine::Vector size) {
    engine::SceneObject& o = s.CreateObject(name);
    o.tag = "Wall";
    o.transform().localPosition = at;
    auto& box = o.AddComponent<engine::BoxCollider>();
    box.size = size;
    box.material = {1, 0};
    box.Refresh();
    o.AddComponent<ContactLog>();
    return o;
}

// An elastic, frictionless ball, as the game's balls are.
inline engine::SceneObject& MakeBall(engine::Scene& s, const std::string& name, engine::Vector at,
                                     engine::Vector velocity, float radius = 0.1f) {
    engine::SceneObject& o = s.CreateObject(name);
    o.tag = "Ball";
    o.transform().localPosition = at;
    o.AddComponent<engine::Body>().velocity(velocity);
    auto& circle = o.AddComponent<engine::CircleCollider>();
    circle.radius = radius;
    circle.material = {1, 0};
    circle.Refresh();  // made in a live scene, it entered the world before these fields
    o.AddComponent<ContactLog>();
    return o;
}

inline ContactLog& Log(engine::SceneObject& o) {
    return *o.GetComponent<ContactLog>();
}
inline engine::Body& BodyOf(engine::SceneObject& o) {
    return *o.GetComponent<engine::Body>();
}

}  // namespace physics_test
