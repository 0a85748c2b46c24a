#include "engine/scene/SceneObject.h"

#include <cassert>

#include "engine/scene/Scene.h"

namespace engine {

SceneObject::SceneObject(Scene& scene, std::string name_)
    : name(std::move(name_)), scene_(&scene), handle_(Registry::objects().Add(this)) {}

SceneObject::~SceneObject() {
    for (auto& c : components_) Registry::components().Remove(c->handle_);
    Registry::objects().Remove(handle_);
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActiveInHierarchy();
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    // A component added to an object on its way out would come to life only to die with it at
    // the end of the frame. Release builds keep it, unborn, and let it go with the object.
    assert(!destroying_ && "adding a component to an object being destroyed");
    Component& c = *component;
    c.owner_ = this;
    c.handle_ = Registry::components().Add(&c);
    components_.push_back(std::move(component));
    if (live_ && handle_ && !destroying_) {
        scene_->CreateComponent(c);
        c.RefreshActive();
    }
}

void SceneObject::RefreshActiveInHierarchy() {
    const SceneObject* parent = transform_.parent() ? &transform_.parent()->object() : nullptr;
    bool now = activeSelf_ && (!parent || parent->activeInHierarchy_);
    bool changed = now != activeInHierarchy_;
    activeInHierarchy_ = now;
    if (changed) {
        for (auto& c : components_) c->RefreshActive();
        // A deactivated object's routines stop where they are.
        if (!now)
            for (auto& c : components_) c->StopAllRoutines();
    }
    for (Handle h : transform_.children())
        if (SceneObject* child = Registry::objects().Get(h)) child->RefreshActiveInHierarchy();
}

}  // namespace engine
