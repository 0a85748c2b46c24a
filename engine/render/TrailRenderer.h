// A fading ribbon behind a moving object. Each LateUpdate records the object's world position;
// a point lives `time` seconds of scaled game time, so slow motion slows the trail too. The
// ribbon runs from startWidth/startColour at the object to endWidth/endColour at the tail.
// The trail forgets its points when it is switched off, when Clear is called and (with
// teleportDistance set) when the object jumps; a copy of the component starts empty.
// The ribbon is drawn through the points where the path bends, not through every point: a
// straight stretch is one segment, whose colour and width run just as they would through all
// its points. With many trails on show each may bend at fewer points (segmentBudget), so the
// draw list stays a few vertices per ball however many there are.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/base/Colour.h"
#include "engine/base/Vector.h"
#include "engine/render/Drawable.h"
#include "engine/scene/NotCopied.h"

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
    // A move of more than this between two frames is a jump (re-spawn, reset), not motion:
    // the trail starts afresh there instead of drawing a streak across the field. 0: never.
    float teleportDistance = 0;
    // The oldest points go first beyond this many, however the clock runs (time scale 0).
    size_t maxPoints = 256;

    // Forgets every recorded point (after a teleport, say).
    void Clear();
    size_t pointCount() const { return state_->points.size() - state_->first; }
    // Points the storage holds room for; stays flat once the trail has reached its length.
    size_t pointCapacity() const { return state_->points.capacity(); }

    // Segments each ribbon may have when `trails` are switched on at once.
    static int segmentBudget(int trails);
    static int trailsOn() { return trailsOn_; }

    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Draw(RenderBatch& batch) const override;

private:
    struct Point {
        Vector position;
        double born;  // on the trail's own clock of scaled time
    };
    // Live points are points[first..]; the front is trimmed in chunks so ageing out costs
    // nothing per frame and the storage is reused.
    struct State {
        std::vector<Point> points;
        size_t first = 0;
        double clock = 0;
    };
    void DropOld();

    NotCopied<State> state_;
    static inline int trailsOn_ = 0;
};

}  // namespace engine
