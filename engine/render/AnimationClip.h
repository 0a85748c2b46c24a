// A short scale animation: keyframes of a scale multiplier over `duration` seconds, blended
// linearly. Clips play once.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Vector.h"

namespace engine {

struct ScaleKey {
    float time = 0;  // seconds from the start of the clip
    Vector scale = Vector::one();
};

struct AnimationClip {
    std::string name;
    float duration = 0;
    std::vector<ScaleKey> keys;  // in time order

    // The multiplier at `time`; before the first key and after the last the end keys hold.
    Vector Sample(float time) const;

    // 1 -> peak -> 1 on every axis, peaking halfway.
    static AnimationClip ScalePunch(std::string name, float duration, float peak);
};

}  // namespace engine
