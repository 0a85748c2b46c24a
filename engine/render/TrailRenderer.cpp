#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/render/RenderBatch.h"
#include "engine/time/Time.h"

namespace engine {
namespace {
constexpr size_t kTrimChunk = 32;
}

void TrailRenderer::Clear() {
    points_.clear();
    first_ = 0;
}

void TrailRenderer::OnDisable() {
    Clear();
    Drawable::OnDisable();
}

void TrailRenderer::DropExpired() {
    while (first_ < points_.size() && clock_ - points_[first_].born >= time) ++first_;
    if (first_ == points_.size()) {
        Clear();
    } else if (first_ >= kTrimChunk) {
        points_.erase(points_.begin(), points_.begin() + static_cast<std::ptrdiff_t>(first_));
        first_ = 0;
    }
}

void TrailRenderer::LateUpdate() {
    clock_ += Time::deltaTime;
    DropExpired();
    if (!emitting || time <= 0) return;
    Vector here = transform().position();
    if (pointCount() > 0) {
        Vector last = points_.back().position;
        if ((here - last).SqrMagnitude() < minVertexDistance * minVertexDistance) return;
    }
    points_.push_back({here, clock_});
}

void TrailRenderer::Draw(RenderBatch& batch) const {
    // The ribbon runs from the oldest point to the object itself while it emits, so the head
    // keeps up between recorded points.
    const size_t recorded = pointCount();
    Vector here = transform().position();
    bool head =
        emitting && recorded > 0 && (here - points_.back().position).SqrMagnitude() > 1e-10f;
    const size_t count = recorded + (head ? 1 : 0);
    if (count < 2 || time <= 0) return;

    auto position = [&](size_t i) { return i < recorded ? points_[first_ + i].position : here; };
    auto progress = [&](size_t i) {
        double age = i < recorded ? clock_ - points_[first_ + i].born : 0;
        return std::clamp(static_cast<float>(age / time), 0.f, 1.f);
    };

    const CameraView& view = batch.view();
    std::vector<PaintVertex>& out = batch.Triangles(nullptr);
    Vector normal{0, 1};
    PaintVertex prevLeft{}, prevRight{};
    for (size_t i = 0; i < count; ++i) {
        Vector before = position(i == 0 ? 0 : i - 1);
        Vector after = position(i + 1 < count ? i + 1 : i);
        Vector along = (after - before).Normalized();
        // Points that sit on top of each other keep the previous direction.
        if (along.SqrMagnitude() > 0) normal = {-along.y, along.x};

        float t = progress(i);
        float halfWidth = (startWidth + (endWidth - startWidth) * t) * 0.5f;
        Colour colour = Colour::Lerp(startColour, endColour, t);
        Vector p = position(i);
        Vector l = view.WorldToPixel(p + normal * halfWidth);
        Vector r = view.WorldToPixel(p - normal * halfWidth);
        PaintVertex left{l.x, l.y, 0, 0, colour};
        PaintVertex right{r.x, r.y, 0, 0, colour};
        if (i > 0) {
            out.insert(out.end(), {prevLeft, prevRight, right, prevLeft, right, left});
        }
        prevLeft = left;
        prevRight = right;
    }
}

}  // namespace engine
