// SceneObject: a named, tagged thing in the scene with a transform and components. Objects are
// owned by their scene; everything else holds a Ref.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

class Scene;

class SceneObject {
public:
    SceneObject(Scene& scene, std::string name);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    std::string name;
    std::string tag;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Handle handle() const { return handle_; }
    Scene& scene() const { return *scene_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // In a live scene the new component is created (OnCreate, OnEnable) at once; in a scene
    // being built or in a template it waits until the object comes to life.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& c = *owned;
        Attach(std::move(owned));
        return c;
    }

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    bool isTemplate() const { return template_; }
    bool isLive() const { return live_; }
    // Destroy was called; the object goes at the end of the frame (or after its delay).
    bool isDestroying() const { return destroying_; }
    bool keptAcrossReload() const { return persistent_; }

private:
    friend class Scene;
    friend class Transform;
    void Attach(std::unique_ptr<Component> component);
    void RefreshActiveInHierarchy();

    Scene* scene_;
    Handle handle_;
    Transform transform_{*this};
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool template_ = false;
    bool live_ = false;
    bool destroying_ = false;
    bool persistent_ = false;
};

template <class T>
T* SceneObject::GetComponentInChildren() const {
    if (auto* t = GetComponent<T>()) return t;
    for (Handle h : transform_.children())
        if (auto* child = Registry::objects().Get(h))
            if (auto* t = child->GetComponentInChildren<T>()) return t;
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}

}  // namespace engine
