#include "engine/render/RenderWorld.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/ParticleBuffer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderBatch.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// The drawables of one sorting order. Removal leaves a hole and Add appends, so a layer stays
// in creation order as long as drawables arrive in it; one that comes back out of turn is
// merged into its place at the next Draw.
struct Layer {
    std::vector<Drawable*> items;
    size_t holes = 0;
    size_t sorted = 0;  // items[0..sorted) are known to be in creation order

    static bool Before(const Drawable* a, const Drawable* b) {
        return a->creationOrder() < b->creationOrder();
    }
};

}  // namespace

struct RenderWorld::Impl {
    std::map<int, Layer> layers;
    size_t count = 0;
    std::vector<Camera*> cameras;  // in the order they were switched on
    std::vector<Camera*> drawOrder;
    std::vector<RenderBatch::Group> groups;
    ParticleBuffer particles;

    // Destroy marks only the object it is called on; its children go with it.
    static bool Going(const SceneObject& object) {
        for (const Transform* t = &object.transform(); t; t = t->parent())
            if (t->object().isDestroying()) return true;
        return false;
    }

    void Settle(Layer& layer) {
        bool moved = false;
        if (layer.holes > 0) {
            size_t keptSorted = 0;
            for (size_t i = 0; i < layer.sorted; ++i) keptSorted += layer.items[i] ? 1 : 0;
            std::erase(layer.items, nullptr);
            layer.holes = 0;
            layer.sorted = keptSorted;
            moved = true;
        }
        auto begin = layer.items.begin();
        auto mid = begin + static_cast<std::ptrdiff_t>(layer.sorted);
        if (!std::is_sorted(mid == begin ? mid : mid - 1, layer.items.end(), Layer::Before)) {
            std::sort(mid, layer.items.end(), Layer::Before);
            std::inplace_merge(begin, mid, layer.items.end(), Layer::Before);
            moved = true;
        }
        layer.sorted = layer.items.size();
        if (moved)
            for (size_t i = 0; i < layer.items.size(); ++i)
                layer.items[i]->slot_ = static_cast<int32_t>(i);
    }

    void Compact(Layer& layer) { Settle(layer); }

    void DrawLayer(int order, Layer& layer, RenderBatch& batch, RenderWorld& world) {
        Settle(layer);
        const size_t count = layer.items.size();
        for (size_t i = 0; i < count; ++i) {
            Drawable* d = layer.items[i];
            if (!d) continue;
            // A drawable whose sorting order was changed moves to its layer, drawn from the
            // next frame on.
            if (d->sortingOrder != order) {
                world.Remove(*d);
                world.Add(*d);
                continue;
            }
            // An object destroyed this frame is still readable but no longer shown.
            if (!Going(d->object())) d->Draw(batch);
        }
        particles.DrawLayer(order, batch, Time::time, world.particleBudget);
        batch.EndLayer();
    }
};

RenderWorld::RenderWorld() : impl_(std::make_unique<Impl>()) {}

RenderWorld::~RenderWorld() = default;

ParticleBuffer& RenderWorld::particles() {
    return impl_->particles;
}

void RenderWorld::Add(Drawable& d) {
    if (d.slot_ >= 0) return;
    Layer& layer = impl_->layers[d.sortingOrder];
    // Holes are otherwise closed when drawing; a run that never draws (headless) must not
    // keep a slot for everything that was ever shown.
    if (layer.holes > 256 && layer.holes * 2 > layer.items.size()) impl_->Compact(layer);
    d.registeredOrder_ = d.sortingOrder;
    d.slot_ = static_cast<int32_t>(layer.items.size());
    layer.items.push_back(&d);
    ++impl_->count;
}

void RenderWorld::Remove(Drawable& d) {
    if (d.slot_ < 0) return;
    Layer& layer = impl_->layers[d.registeredOrder_];
    layer.items[static_cast<size_t>(d.slot_)] = nullptr;
    d.slot_ = -1;
    ++layer.holes;
    --impl_->count;
}

void RenderWorld::AddCamera(Camera& camera) {
    if (std::find(impl_->cameras.begin(), impl_->cameras.end(), &camera) == impl_->cameras.end())
        impl_->cameras.push_back(&camera);
}

void RenderWorld::RemoveCamera(Camera& camera) {
    std::erase(impl_->cameras, &camera);
}

Camera* RenderWorld::mainCamera() const {
    return impl_->cameras.empty() ? nullptr : impl_->cameras.front();
}

size_t RenderWorld::drawableCount() const {
    return impl_->count;
}

void RenderWorld::Draw(Painter& painter) {
    Impl& impl = *impl_;
    // Bursts asked for in earlier frames come out now, where their objects stand.
    impl.particles.EmitPending([](Handle h) {
        auto* system = static_cast<ParticleSystem*>(Registry::components().Get(h));
        return system && system->Settle();
    });
    if (impl.cameras.empty()) {
        painter.Clear(Colour::Black());
        return;
    }
    impl.particles.ForEachLayer([&](int order) { impl.layers.try_emplace(order); });
    auto& order = impl.drawOrder;
    order.assign(impl.cameras.begin(), impl.cameras.end());
    std::stable_sort(order.begin(), order.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    const float w = static_cast<float>(painter.width());
    const float h = static_cast<float>(painter.height());
    for (Camera* camera : order) {
        if (camera->clearBackground) painter.Clear(camera->backgroundColour);
        RenderBatch batch(painter, camera->View(w, h), impl.groups);
        for (auto& [sortingOrder, layer] : impl.layers)
            impl.DrawLayer(sortingOrder, layer, batch, *this);
    }
}

}  // namespace engine
