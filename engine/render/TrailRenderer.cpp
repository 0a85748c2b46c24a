#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/render/RenderBatch.h"
#include "engine/time/Time.h"

namespace engine {
namespace {
constexpr size_t kTrimChunk = 32;
}

void TrailRenderer::Clear() {
    state_->points.clear();
    state_->first = 0;
}

void TrailRenderer::OnDisable() {
    Clear();
    Drawable::OnDisable();
}

void TrailRenderer::DropOld() {
    State& s = *state_;
    const size_t cap = std::max<size_t>(maxPoints, 2);
    while (s.first < s.points.size() &&
           (s.clock - s.points[s.first].born >= time || s.points.size() - s.first > cap))
        ++s.first;
    if (s.first == s.points.size()) {
        Clear();
    } else if (s.first >= kTrimChunk) {
        s.points.erase(s.points.begin(), s.points.begin() + static_cast<std::ptrdiff_t>(s.first));
        s.first = 0;
    }
}

void TrailRenderer::LateUpdate() {
    State& s = *state_;
    s.clock += Time::deltaTime;
    const Vector here = transform().position();
    if (pointCount() > 0) {
        const float moved = (here - s.points.back().position).SqrMagnitude();
        if (teleportDistance > 0 && moved > teleportDistance * teleportDistance) Clear();
    }
    DropOld();
    if (!emitting || time <= 0) return;
    if (pointCount() > 0) {
        Vector last = s.points.back().position;
        if ((here - last).SqrMagnitude() < minVertexDistance * minVertexDistance) return;
    }
    s.points.push_back({here, s.clock});
    DropOld();
}

void TrailRenderer::Draw(RenderBatch& batch) const {
    // The ribbon runs from the oldest point to the object itself while it emits, so the head
    // keeps up between recorded points.
    const State& s = *state_;
    const size_t recorded = pointCount();
    Vector here = transform().position();
    bool head =
        emitting && recorded > 0 && (here - s.points.back().position).SqrMagnitude() > 1e-10f;
    const size_t count = recorded + (head ? 1 : 0);
    if (count < 2 || time <= 0) return;

    auto position = [&](size_t i) { return i < recorded ? s.points[s.first + i].position : here; };
    auto progress = [&](size_t i) {
        double age = i < recorded ? s.clock - s.points[s.first + i].born : 0;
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
        if (i > 0) out.insert(out.end(), {prevLeft, prevRight, right, prevLeft, right, left});
        prevLeft = left;
        prevRight = right;
    }
}

}  // namespace engine
