#include "engine/render/TrailRenderer.h"

#include <algorithm>
#include <cmath>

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

void TrailRenderer::OnEnable() {
    ++trailsOn_;
    Drawable::OnEnable();
}

void TrailRenderer::OnDisable() {
    --trailsOn_;
    Clear();
    Drawable::OnDisable();
}

int TrailRenderer::segmentBudget(int trails) {
    if (trails <= 256) return 32;
    if (trails <= 1024) return 12;
    if (trails <= 4096) return 6;
    return 4;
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
        // With thousands of trails on, points are recorded further apart: the ribbon is drawn
        // through its bends only, and each point recorded is memory touched.
        const float spacing =
            trailsOn_ > 4096 ? std::max(minVertexDistance, 0.15f) : minVertexDistance;
        if ((here - last).SqrMagnitude() < spacing * spacing) return;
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

    // The points where the path bends by more than about two degrees, and both ends.
    constexpr float kStraight = 0.9994f;  // cosine of the bend that still counts as straight
    constexpr size_t kMost = 64;
    size_t kept[kMost];
    size_t keptCount = 0;
    kept[keptCount++] = 0;
    for (size_t i = 1; i + 1 < count && keptCount < kMost - 1; ++i) {
        Vector in = position(i) - position(kept[keptCount - 1]);
        Vector out = position(i + 1) - position(i);
        float lengths = in.SqrMagnitude() * out.SqrMagnitude();
        if (lengths <= 1e-12f) continue;
        float dot = in.x * out.x + in.y * out.y;
        if (dot < kStraight * std::sqrt(lengths)) kept[keptCount++] = i;
    }
    kept[keptCount++] = count - 1;
    // Past the budget, an even choice among the bends keeps the overall shape.
    const size_t budget = static_cast<size_t>(std::max(1, segmentBudget(trailsOn_))) + 1;
    if (keptCount > budget) {
        for (size_t k = 0; k < budget; ++k) kept[k] = kept[k * (keptCount - 1) / (budget - 1)];
        keptCount = budget;
    }

    const CameraView& view = batch.view();
    std::vector<PaintVertex>& out = batch.Triangles(nullptr);
    Vector normal{0, 1};
    PaintVertex prevLeft{}, prevRight{};
    for (size_t k = 0; k < keptCount; ++k) {
        const size_t i = kept[k];
        Vector before = position(kept[k == 0 ? 0 : k - 1]);
        Vector after = position(kept[k + 1 < keptCount ? k + 1 : k]);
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
        if (k > 0) out.insert(out.end(), {prevLeft, prevRight, right, prevLeft, right, left});
        prevLeft = left;
        prevRight = right;
    }
}

}  // namespace engine
