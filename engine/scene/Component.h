// Component: a unit of behaviour attached to a scene object. The scene calls its hooks:
//   OnCreate       the object enters a live scene (load, copy from a template, runtime add)
//   OnEnable/OnDisable  the component becomes active / inactive in the hierarchy
//   OnFirstFrame   once, before its first Update
//   Update, LateUpdate  every frame while active (LateUpdate after all Updates and routines)
//   OnContact, OnTriggerEnter  physics events, dispatched after the physics step
//   OnDestroy      before the object is freed
#pragma once

#include <memory>
#include <type_traits>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Ref.h"

namespace engine {

class SceneObject;
class Transform;
class Scene;
class Collider;
struct Contact;

// Re-points references inside a fresh copy of a template; see Component::VisitRefs.
class RefVisitor {
public:
    virtual ~RefVisitor() = default;
    template <class T>
    void operator()(Ref<T>& ref) {
        ++visited_;
        if constexpr (std::is_same_v<T, SceneObject>) {
            ref = Ref<T>::FromHandle(MapObject(ref.handle()));
        } else {
            ref = Ref<T>::FromHandle(MapComponent(ref.handle()));
        }
    }
    template <class T>
    void operator()(std::vector<Ref<T>>& refs) {
        for (auto& r : refs) (*this)(r);
    }
    // visit(a, b, c): several fields at once.
    template <class First, class Second, class... Rest>
    void operator()(First& first, Second& second, Rest&... rest) {
        (*this)(first);
        (*this)(second, rest...);
    }
    // Refs re-pointed so far.
    int visited() const { return visited_; }

protected:
    // Handles outside the copied tree come back unchanged.
    virtual Handle MapObject(Handle h) = 0;
    virtual Handle MapComponent(Handle h) = 0;

private:
    int visited_ = 0;
};

class Component {
public:
    Component() = default;
    // A copy carries the designer-set state only; it is attached and created afresh.
    Component(const Component& other) : enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    SceneObject& object() const { return *owner_; }
    Transform& transform() const;
    Scene& scene() const;
    Handle handle() const { return handle_; }

    bool enabled() const { return enabled_; }
    void enabled(bool on);
    // Enabled, on an object active in the hierarchy, in a live scene.
    bool isActiveAndEnabled() const { return active_; }

    template <class T>
    T* GetComponent() const;

    // Runs the routine's first step at once; the routine then lives until it ends, is
    // stopped, or this component's object is deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle routine);
    void StopAllRoutines();

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnFirstFrame() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnContact(const Contact&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnDestroy() {}

    // Copy of this component for a template copy. Use ZINTRA_COMPONENT(Type) to define it.
    virtual std::unique_ptr<Component> Clone() const = 0;
    // Whether the type has an Update or LateUpdate of its own (ZINTRA_COMPONENT answers): the
    // scene walks only those each frame, not the many sprites and colliders that have none.
    virtual bool overridesUpdate() const { return true; }
    virtual bool overridesLateUpdate() const { return true; }
    // Lists every Ref field, so that a copy of a template points at its own parts. Written with
    // ZINTRA_REFS; debug builds check on each template copy that no Ref field is left out.
    virtual void VisitRefs(RefVisitor&) {}

private:
    friend class SceneObject;
    friend class Scene;
    void RefreshActive();

    SceneObject* owner_ = nullptr;
    Handle handle_;
    bool enabled_ = true;
    bool active_ = false;
    bool created_ = false;
    bool started_ = false;
};

}  // namespace engine

#define ZINTRA_COMPONENT(Type)                                                                \
    std::unique_ptr<::engine::Component> Clone() const override {                             \
        return std::make_unique<Type>(*this);                                                 \
    }                                                                                         \
    bool overridesUpdate() const override {                                                   \
        return !std::is_same_v<decltype(&Type::Update), void (::engine::Component::*)()>;     \
    }                                                                                         \
    bool overridesLateUpdate() const override {                                               \
        return !std::is_same_v<decltype(&Type::LateUpdate), void (::engine::Component::*)()>; \
    }

// The one list of a component's Ref fields (Refs and vectors of Refs), which a copy of a
// template re-points: ZINTRA_REFS(target, parts). A component whose base class has Refs of its
// own names that base first: ZINTRA_REFS_AFTER(Item, hitEffect).
#define ZINTRA_REFS(...)                                   \
    void VisitRefs(::engine::RefVisitor& visit) override { \
        visit(__VA_ARGS__);                                \
    }
#define ZINTRA_REFS_AFTER(Base, ...)                       \
    void VisitRefs(::engine::RefVisitor& visit) override { \
        Base::VisitRefs(visit);                            \
        visit(__VA_ARGS__);                                \
    }

// Component's templates need the whole SceneObject.
#include "engine/scene/SceneObject.h"
