// Bursts of small sprites flying out in random directions from the object, moving, fading and
// shrinking over their life in scaled game time, so slow motion slows them too. A burst asked
// for is emitted at the next simulation step, with the start values of that moment: a copy
// spawned from a template can be tinted (SetStartColour) before its burst appears. The
// particle store grows to the largest burst and is reused, so frames do not allocate.
#pragma once

#include <vector>

#include "engine/base/Colour.h"
#include "engine/base/Vector.h"
#include "engine/render/Drawable.h"
#include "engine/render/NotCopied.h"
#include "engine/render/Sprite.h"

namespace engine {

struct FloatRange {
    float min = 0;
    float max = 0;
};

class ParticleSystem : public Drawable {
public:
    ZINTRA_COMPONENT(ParticleSystem)

    Colour startColour = Colour::White();
    float startSize = 0.2f;       // world units
    FloatRange startSpeed{1, 3};  // world units per second
    float startLifetime = 0.5f;   // seconds of scaled time
    int burstCount = 20;
    float gravity = 0;         // pull in world units per second², along -y
    bool playOnEnable = true;  // a copy bursts as it appears
    int maxParticles = 500;    // bursts beyond this are cut short
    Sprite sprite = Sprite::SoftDot();

    // Particles already flying keep the colour they were born with.
    void SetStartColour(Colour colour) { startColour = colour; }

    // Asks for one burst of burstCount particles at the object's world position.
    void Play();
    // Removes every particle and any burst not yet emitted.
    void Stop();
    bool isPlaying() const { return *pendingBursts_ > 0 || !particles_->empty(); }
    int particleCount() const { return static_cast<int>(particles_->size()); }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Draw(RenderBatch& batch) const override;

private:
    struct Particle {
        Vector position;
        Vector velocity;
        Colour colour;
        float age;
        float lifetime;
    };
    void Emit();

    // A copy starts with no particles and no burst pending.
    NotCopied<std::vector<Particle>> particles_;
    NotCopied<int> pendingBursts_;
};

}  // namespace engine
