// Plays named scale clips on its object. A clip multiplies the localScale the object had when
// the clip started; when the clip ends (or is cut short by another, or the component is
// disabled) that scale comes back exactly.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Vector.h"
#include "engine/render/AnimationClip.h"
#include "engine/scene/Component.h"

namespace engine {

class Animation : public Component {
public:
    ZINTRA_COMPONENT(Animation)

    std::string clip;  // the clip Play() plays; empty: the first clip added

    // A clip with the name of an existing one replaces it.
    void AddClip(AnimationClip newClip);
    const AnimationClip* GetClip(const std::string& name) const;

    // Starts from the beginning and plays once in scaled game time; false when there is no
    // such clip or the component is not active (an inactive object animates nothing).
    bool Play();
    bool Play(const std::string& name);
    void Stop();
    bool isPlaying() const { return playing_ >= 0; }

    void LateUpdate() override;
    void OnDisable() override;

private:
    void Apply(float time);

    std::vector<AnimationClip> clips_;
    int playing_ = -1;
    float elapsed_ = 0;
    uint64_t startFrame_ = 0;
    Vector baseScale_;
};

}  // namespace engine
