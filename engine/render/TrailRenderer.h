// A fading ribbon behind a moving object. Each LateUpdate records the object's world position;
// a point lives `time` seconds of scaled game time, so slow motion slows the trail too. The
// ribbon runs from startWidth/startColour at the object to endWidth/endColour at the tail.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/base/Colour.h"
#include "engine/base/Vector.h"
#include "engine/render/Drawable.h"

namespace engine {

class TrailRenderer : public Drawable {
public:
    ZINTRA_COMPONENT(TrailRenderer)

    float time = 0.3f;
    float startWidth = 0.2f;
    float endWidth = 0;
    Colour startColour = Colour::White();
    Colour endColour = Colour::White().WithAlpha(0);
    bool emitting = true;
    // A new point is recorded only once the object has moved this far from the last one.
    float minVertexDistance = 0.05f;

    // Forgets every recorded point (after a teleport, say).
    void Clear();
    size_t pointCount() const { return points_.size() - first_; }

    void LateUpdate() override;
    void OnDisable() override;
    void Draw(RenderBatch& batch) const override;

private:
    struct Point {
        Vector position;
        double born;  // on the trail's own clock of scaled time
    };
    void DropExpired();

    // Live points are points_[first_..]; the front is trimmed in chunks so ageing out costs
    // nothing per frame and the storage is reused.
    std::vector<Point> points_;
    size_t first_ = 0;
    double clock_ = 0;
};

}  // namespace engine
