/*
 * Samples a clip by finding the first key later than the given time and blending from the key
 * before it.
 */
#include "engine/render/AnimationClip.h"

namespace engine {

Vector AnimationClip::Sample(float time) const {
    if (keys.empty()) return Vector::one();
    if (time <= keys.front().time) return keys.front().scale;
    for (size_t i = 1; i < keys.size(); ++i) {
        const ScaleKey& a = keys[i - 1];
        const ScaleKey& b = keys[i];
        if (time < b.time) {
            float span = b.time - a.time;
            // Earlier passes ruled out times before a. For a 0.2 second punch to 1.5, time 0.05 is
            // half of the first span and gives 1.25.
            return span > 0 ? Vector::Lerp(a.scale, b.scale, (time - a.time) / span) : b.scale;
        }
    }
    return keys.back().scale;
}

AnimationClip AnimationClip::ScalePunch(std::string name, float duration, float peak) {
    const Vector top{peak, peak, peak};
    return {std::move(name),
            duration,
            {{0, Vector::one()}, {duration / 2, top}, {duration, Vector::one()}}};
}

}  // namespace engine
