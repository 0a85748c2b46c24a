// Bursts of small sprites flying out in random directions from the object, moving, fading and
// shrinking over their life in scaled game time, so slow motion slows them too. A burst asked
// for is emitted in the next frame, with the start values of that moment: a copy spawned from
// a template can be tinted (SetStartColour) before its burst appears. The bursts live in the
// scene's particle buffer, drawn there with every other burst of the same sorting layer; the
// system itself is not in the draw list, so a finished one costs nothing while it waits for
// its object to go. Their directions come from a randomness of their own, so effects never
// change the game's random draws.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Colour.h"
#include "engine/base/Vector.h"
#include "engine/render/Drawable.h"
#include "engine/render/ParticleBuffer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/NotCopied.h"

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
    bool isPlaying() const;
    int particleCount() const;

    void OnEnable() override;
    void OnDisable() override;
    // Its bursts are drawn by the particle buffer.
    void Draw(RenderBatch&) const override {}

    // Emits the bursts that are due and forgets those that are over; true while a burst asked
    // for still waits for its frame. The render world calls it before drawing.
    bool Settle() const;

private:
    struct State {
        std::vector<ParticleBuffer::Id> bursts;
        int pendingBursts = 0;
        uint64_t askedInFrame = 0;
        bool queued = false;  // in the buffer's list of systems waiting to emit
    };
    void Emit(State& state) const;
    int LiveParticles(State& state) const;
    // A copy starts with no particles and no burst pending. Settling from the const queries
    // changes only this runtime state, never what the system is set to do.
    mutable NotCopied<State> state_;
};

}  // namespace engine
