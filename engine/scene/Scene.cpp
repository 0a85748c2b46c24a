#include "engine/scene/Scene.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <exception>
#include <functional>
#include <typeinfo>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderWorld.h"
#include "engine/time/Time.h"

namespace engine {
namespace {
// Live scenes, newest last: the newest is the one being played.
std::vector<Scene*>& liveScenes() {
    static std::vector<Scene*> live;
    return live;
}
constexpr double kDestroyTolerance = 1e-6;

// A hook that throws is logged and the frame goes on with the next component: one faulty
// component must not stop the game.
template <class Hook>
void RunHook(Component& c, const char* hook, Hook&& run) {
    try {
        run();
    } catch (const std::exception& e) {
        Log::Write(std::string("Exception in ") + hook + " of " + c.object().name + ": " +
                   e.what());
    } catch (...) {
        Log::Write(std::string("Exception in ") + hook + " of " + c.object().name);
    }
}
}  // namespace

HandleTable<SceneObject>& Registry::objects() {
    static HandleTable<SceneObject> table;
    return table;
}

HandleTable<Component>& Registry::components() {
    static HandleTable<Component> table;
    return table;
}

// Old -> new handles of one copied tree. A hit burst or a sound copy is a handful of objects,
// so a list searched from the start beats hashing and costs no allocation per entry; a big
// tree is hashed once its references are visited.
class CopyMap : public RefVisitor {
public:
    struct Pair {
        Handle from, to;
    };
    std::vector<Pair> objects;
    std::vector<Pair> components;

    std::unique_ptr<Component> Clone(const Component& original) {
#ifdef NDEBUG
        return original.Clone();
#else
        int copied = 0;
        detail::refCopies = &copied;
        std::unique_ptr<Component> clone = original.Clone();
        detail::refCopies = nullptr;
        refsCopied_[clone.get()] = copied;
        return clone;
#endif
    }

    // Re-points the copy's references. A Ref the copy carries that its VisitRefs does not list
    // would still point into the template: debug builds stop there.
    void Remap(Component& copy) {
        [[maybe_unused]] int before = visited();
        copy.VisitRefs(*this);
#ifndef NDEBUG
        int copied = refsCopied_[&copy], listed = visited() - before;
        if (copied != listed) {
            std::fprintf(stderr, "%s holds %d Refs, but its VisitRefs lists %d\n",
                         typeid(copy).name(), copied, listed);
            assert(!"a Ref field is missing from ZINTRA_REFS");
        }
#endif
    }

protected:
    Handle MapObject(Handle h) override {
        return Lookup(objects, objectIndex_, h);
    }
    Handle MapComponent(Handle h) override {
        return Lookup(components, componentIndex_, h);
    }

private:
    using Index = std::unordered_map<Handle, Handle, HandleHash>;
    static constexpr size_t kListedUpTo = 32;
    static Handle Lookup(const std::vector<Pair>& map, Index& index, Handle h) {
        if (map.size() <= kListedUpTo) {
            for (const Pair& p : map)
                if (p.from == h) return p.to;
            return h;
        }
        if (index.empty())
            for (const Pair& p : map) index.emplace(p.from, p.to);
        auto it = index.find(h);
        return it == index.end() ? h : it->second;
    }
    Index objectIndex_, componentIndex_;
#ifndef NDEBUG
    std::unordered_map<const Component*, int> refsCopied_;
#endif
};

Scene::Scene(Builder builder)
    : builder_(std::move(builder)),
      routines_(std::make_unique<RoutineScheduler>()),
      physics_(std::make_unique<PhysicsWorld>()),
      render_(std::make_unique<RenderWorld>()) {
    liveScenes().push_back(this);
}

Scene::~Scene() {
    tearingDown_ = true;
    for (auto& o : objects_)
        if (!o->transform().parent()) DestroyNow(*o);
    RemoveDeadObjects(true);
    routines_.reset();
    std::erase(liveScenes(), this);
}

Scene* Scene::current() {
    return liveScenes().empty() ? nullptr : liveScenes().back();
}

void Scene::Load() {
    building_ = true;
    if (builder_) builder_(*this);
    building_ = false;
    ++loadCount_;
    std::vector<SceneObject*> unborn;
    for (auto& o : objects_)
        if (!o->live_ && !o->template_ && o->handle_) unborn.push_back(o.get());
    for (SceneObject* o : unborn) o->live_ = true;
    for (SceneObject* o : unborn)
        for (auto& c : o->components_) CreateComponent(*c);
    for (SceneObject* o : unborn)
        for (auto& c : o->components_) c->RefreshActive();
}

SceneObject& Scene::CreateObject(std::string name, Transform* parent) {
    objects_.push_back(std::make_unique<SceneObject>(*this, std::move(name)));
    SceneObject& o = *objects_.back();
    if (parent) {
        o.template_ = parent->object().template_;
        o.transform().SetParent(parent, false);
    }
    o.live_ = !building_ && !o.template_;
    return o;
}

SceneObject& Scene::CreateTemplate(std::string name) {
    objects_.push_back(std::make_unique<SceneObject>(*this, std::move(name)));
    SceneObject& o = *objects_.back();
    o.template_ = true;
    return o;
}

SceneObject& Scene::CopyTree(const SceneObject& original, Transform* parent, CopyMap& map) {
    objects_.push_back(std::make_unique<SceneObject>(*this, original.name));
    SceneObject& copy = *objects_.back();
    copy.tag = original.tag;
    copy.activeSelf_ = original.activeSelf_;
    copy.transform_.localPosition = original.transform_.localPosition;
    copy.transform_.localRotation = original.transform_.localRotation;
    copy.transform_.localScale = original.transform_.localScale;
    if (parent) {
        copy.transform_.parent_ = parent->object().handle();
        parent->AttachChild(copy.transform_);
    }
    map.objects.push_back({original.handle(), copy.handle()});
    for (auto& c : original.components_) {
        std::unique_ptr<Component> clone = map.Clone(*c);
        Component& cc = *clone;
        copy.Attach(std::move(clone));
        map.components.push_back({c->handle(), cc.handle()});
    }
    for (Handle child : original.transform_.children())
        if (SceneObject* o = Registry::objects().Get(child)) CopyTree(*o, &copy.transform_, map);
    return copy;
}

SceneObject& Scene::Instantiate(const SceneObject& original) {
    CopyMap map;
    SceneObject& copy = CopyTree(original, nullptr, map);
    // The copy is a root object, placed where the original stands in the world.
    copy.transform_.localPosition = original.transform_.position();
    copy.transform_.localRotation = original.transform_.rotation();
    copy.transform_.localScale = original.transform_.lossyScale();
    for (const CopyMap::Pair& p : map.components) map.Remap(*Registry::components().Get(p.to));
    copy.RefreshActiveInHierarchy();
    if (!building_) BringToLife(copy);
    return copy;
}

SceneObject& Scene::Instantiate(const SceneObject& original, Vector position, float rotation) {
    // Place the copy before it comes to life, so OnCreate and its body see the right pose.
    bool wasBuilding = building_;
    building_ = true;
    SceneObject& copy = Instantiate(original);
    building_ = wasBuilding;
    copy.transform_.localPosition = position;
    copy.transform_.localRotation = rotation;
    if (!building_) BringToLife(copy);
    return copy;
}

void Scene::BringToLife(SceneObject& root) {
    std::vector<SceneObject*> tree{&root};
    for (size_t i = 0; i < tree.size(); ++i)
        for (Handle child : tree[i]->transform_.children())
            if (SceneObject* o = Registry::objects().Get(child)) tree.push_back(o);
    for (SceneObject* o : tree) o->live_ = true;
    for (SceneObject* o : tree)
        for (auto& c : o->components_) CreateComponent(*c);
    for (SceneObject* o : tree)
        for (auto& c : o->components_) c->RefreshActive();
}

void Scene::CreateComponent(Component& c) {
    if (c.created_) return;
    c.created_ = true;
    components_.push_back(&c);
    if (c.overridesUpdate()) updaters_.push_back(&c);
    if (c.overridesLateUpdate()) lateUpdaters_.push_back(&c);
    firstFrame_.push_back(&c);
    c.OnCreate();
}

void Scene::Destroy(SceneObject& object, float seconds) {
    if (seconds <= 0) MarkDestroying(object);
    pendingDestroy_.push_back(
        {object.handle(), Time::time + std::max(0.f, seconds), destroyCalls_++});
    std::push_heap(pendingDestroy_.begin(), pendingDestroy_.end(), std::greater<>{});
}

// An object on its way out takes its children with it: none of them updates or collides again.
void Scene::MarkDestroying(SceneObject& object) {
    object.destroying_ = true;
    for (Handle h : object.transform().children())
        if (SceneObject* child = Registry::objects().Get(h)) MarkDestroying(*child);
}

void Scene::KeepAcrossReload(SceneObject& object) {
    if (object.transform().parent()) object.transform().SetParent(nullptr);
    object.persistent_ = true;
}

SceneObject* Scene::Find(std::string_view name) const {
    for (auto& o : objects_)
        if (o->handle_ && !o->template_ && o->name == name) return o.get();
    return nullptr;
}

std::vector<SceneObject*> Scene::FindAllWithTag(std::string_view tag) const {
    std::vector<SceneObject*> found;
    for (auto& o : objects_)
        if (o->handle_ && !o->template_ && o->tag == tag) found.push_back(o.get());
    return found;
}

void Scene::RunFirstFramesAndUpdates() {
    const size_t waiting = firstFrame_.size();
    for (size_t i = 0; i < waiting; ++i) {
        Component* c = firstFrame_[i];
        if (!c || !c->active_ || c->owner_->destroying_) continue;
        firstFrame_[i] = nullptr;
        c->started_ = true;
        RunHook(*c, "OnFirstFrame", [c] { c->OnFirstFrame(); });
    }
    std::erase(firstFrame_, nullptr);

    const size_t count = updaters_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = updaters_[i];
        if (c->active_ && c->started_ && !c->owner_->destroying_)
            RunHook(*c, "Update", [c] { c->Update(); });
    }
}

void Scene::RunLateUpdates() {
    const size_t count = lateUpdaters_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = lateUpdaters_[i];
        if (c->active_ && c->started_ && !c->owner_->destroying_)
            RunHook(*c, "LateUpdate", [c] { c->LateUpdate(); });
    }
}

void Scene::EndFrame() {
    // Destroying can destroy more (OnDestroy hooks); settle within the frame.
    std::vector<PendingDestroy>& queue = pendingDestroy_;
    for (int round = 0; round < 8 && !queue.empty(); ++round) {
        due_.clear();
        while (!queue.empty() && queue.front().at <= Time::time + kDestroyTolerance) {
            std::pop_heap(queue.begin(), queue.end(), std::greater<>{});
            due_.push_back(queue.back());
            queue.pop_back();
        }
        if (due_.empty()) break;
        // In the order Destroy was called, whatever their delays were.
        std::sort(due_.begin(), due_.end(), [](const PendingDestroy& a, const PendingDestroy& b) {
            return a.order < b.order;
        });
        for (const PendingDestroy& p : due_)
            if (SceneObject* o = Registry::objects().Get(p.object)) DestroyNow(*o);
    }
    if (reloadRequested_) {
        reloadRequested_ = false;
        DestroyEverythingNotKept();
        RemoveDeadObjects(true);
        Load();
    }
    RemoveDeadObjects(false);
}

void Scene::DestroyEverythingNotKept() {
    std::vector<SceneObject*> roots;
    for (auto& o : objects_)
        if (o->handle_ && !o->persistent_ && !o->transform().parent()) roots.push_back(o.get());
    for (SceneObject* o : roots) DestroyNow(*o);
    std::erase_if(pendingDestroy_,
                  [](const PendingDestroy& p) { return !Registry::objects().Get(p.object); });
    std::make_heap(pendingDestroy_.begin(), pendingDestroy_.end(), std::greater<>{});
}

void Scene::DestroyNow(SceneObject& object) {
    if (!object.handle_) return;
    std::vector<Handle> children = object.transform_.children().ToVector();
    for (Handle h : children)
        if (SceneObject* child = Registry::objects().Get(h)) DestroyNow(*child);

    object.destroying_ = true;
    for (auto& c : object.components_) {
        if (c->active_) {
            c->active_ = false;
            c->OnDisable();
        }
    }
    for (auto& c : object.components_) {
        if (c->created_) c->OnDestroy();
        c->StopAllRoutines();
    }
    for (auto& c : object.components_) {
        Registry::components().Remove(c->handle_);
        c->handle_ = {};
    }
    if (Transform* parent = object.transform_.parent()) parent->DetachChild(object.transform_);
    Registry::objects().Remove(object.handle_);
    object.handle_ = {};
    ++deadObjects_;
}

// A dead object stays in memory, switched off, until a quarter of the objects are dead: then
// one pass frees them all. With a hit burst and a sound copy going every frame, sweeping every
// list at every death would cost more than the game itself. The per-frame passes skip dead
// components by their active flag, which DestroyNow has cleared.
void Scene::RemoveDeadObjects(bool now) {
    if (deadObjects_ == 0 || (!now && deadObjects_ * 4 < objects_.size())) return;
    deadObjects_ = 0;
    // DestroyNow clears a component's handle with its object's.
    auto dead = [](Component* c) { return !c || !c->handle_; };
    std::erase_if(components_, dead);
    std::erase_if(updaters_, dead);
    std::erase_if(lateUpdaters_, dead);
    std::erase_if(firstFrame_, dead);
    std::erase_if(objects_, [](const std::unique_ptr<SceneObject>& o) { return !o->handle_; });
}

}  // namespace engine
