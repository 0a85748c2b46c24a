#include "engine/render/RenderWorld.h"

#include <algorithm>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/RenderBatch.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// Removal leaves a hole and Add appends, so the list stays in creation order among equal
// sorting orders until Draw compacts it; sorting by (sortingOrder, creationOrder) is a total
// order, so the result is the same whatever the list looked like before.
struct RenderWorld::Impl {
    std::vector<Drawable*> drawables;
    size_t holes = 0;
    std::vector<Camera*> cameras;  // in the order they were switched on
    std::vector<Camera*> drawOrder;
    std::vector<PaintVertex> vertices;

    // Destroy marks only the object it is called on; its children go with it.
    static bool Going(const SceneObject& object) {
        for (const Transform* t = &object.transform(); t; t = t->parent())
            if (t->object().isDestroying()) return true;
        return false;
    }

    static bool DrawsBefore(const Drawable* a, const Drawable* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->creationOrder() < b->creationOrder();
    }

    // Closes the holes, keeping the order.
    void Compact() {
        std::erase(drawables, nullptr);
        holes = 0;
        for (size_t i = 0; i < drawables.size(); ++i) drawables[i]->slot_ = static_cast<int32_t>(i);
    }

    void Settle() {
        bool moved = false;
        if (holes > 0) {
            std::erase(drawables, nullptr);
            holes = 0;
            moved = true;
        }
        if (!std::is_sorted(drawables.begin(), drawables.end(), DrawsBefore)) {
            std::sort(drawables.begin(), drawables.end(), DrawsBefore);
            moved = true;
        }
        if (moved)
            for (size_t i = 0; i < drawables.size(); ++i)
                drawables[i]->slot_ = static_cast<int32_t>(i);
    }
};

RenderWorld::RenderWorld() : impl_(std::make_unique<Impl>()) {}

RenderWorld::~RenderWorld() = default;

void RenderWorld::Add(Drawable& d) {
    if (d.slot_ >= 0) return;
    // Holes are otherwise closed when drawing; a run that never draws (headless) must not
    // keep a slot for everything that was ever shown.
    if (impl_->holes > 256 && impl_->holes * 2 > impl_->drawables.size()) impl_->Compact();
    d.slot_ = static_cast<int32_t>(impl_->drawables.size());
    impl_->drawables.push_back(&d);
}

void RenderWorld::Remove(Drawable& d) {
    if (d.slot_ < 0) return;
    impl_->drawables[d.slot_] = nullptr;
    d.slot_ = -1;
    ++impl_->holes;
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
    return impl_->drawables.size() - impl_->holes;
}

void RenderWorld::Draw(Painter& painter) {
    if (impl_->cameras.empty()) {
        painter.Clear(Colour::Black());
        return;
    }
    impl_->Settle();
    auto& order = impl_->drawOrder;
    order.assign(impl_->cameras.begin(), impl_->cameras.end());
    std::stable_sort(order.begin(), order.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    const float w = static_cast<float>(painter.width());
    const float h = static_cast<float>(painter.height());
    for (Camera* camera : order) {
        if (camera->clearBackground) painter.Clear(camera->backgroundColour);
        RenderBatch batch(painter, camera->View(w, h), impl_->vertices);
        for (Drawable* d : impl_->drawables)
            // An object destroyed this frame is still readable but no longer shown.
            if (!Impl::Going(d->object())) d->Draw(batch);
        batch.Flush();
    }
}

}  // namespace engine
