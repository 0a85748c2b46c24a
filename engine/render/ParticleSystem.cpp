#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RenderBatch.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// Cosmetic randomness: a small generator of the effects' own.
float EffectRandom(float min, float max) {
    static uint32_t state = 0x2545F491u;
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return min + (max - min) * static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
}

}  // namespace

void ParticleSystem::Play() {
    if (state_->pendingBursts == 0) state_->askedInFrame = Time::frameCount;
    ++state_->pendingBursts;
}

void ParticleSystem::Stop() {
    state_->particles.clear();
    state_->pendingBursts = 0;
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Stop();
    Drawable::OnDisable();
}

bool ParticleSystem::isPlaying() const {
    Settle();
    return state_->pendingBursts > 0 || !state_->particles.empty();
}

int ParticleSystem::particleCount() const {
    Settle();
    return static_cast<int>(state_->particles.size());
}

void ParticleSystem::Settle() const {
    State& state = *state_;
    const double now = Time::time;
    std::erase_if(state.particles, [now](const Particle& p) { return now - p.born >= p.lifetime; });
    if (state.pendingBursts > 0 && Time::frameCount > state.askedInFrame)
        for (; state.pendingBursts > 0; --state.pendingBursts) Emit(state);
}

void ParticleSystem::Emit(State& state) const {
    const int room = std::max(0, maxParticles - static_cast<int>(state.particles.size()));
    const int count = std::min(burstCount, room);
    if (count <= 0 || startLifetime <= 0) return;
    const Vector origin = transform().position();
    for (int i = 0; i < count; ++i) {
        float angle = EffectRandom(0.f, 6.2831853f);
        float speed = EffectRandom(startSpeed.min, startSpeed.max);
        Vector velocity{std::cos(angle) * speed, std::sin(angle) * speed};
        state.particles.push_back({origin, velocity, startColour, Time::time, startLifetime});
    }
}

void ParticleSystem::Draw(RenderBatch& batch) const {
    Settle();
    const Image* image = sprite.image.get();
    const double now = Time::time;
    for (const Particle& p : state_->particles) {
        float age = static_cast<float>(now - p.born);
        Vector at = p.origin + p.velocity * age - Vector{0, 0.5f * gravity * age * age};
        float left = 1 - std::clamp(age / p.lifetime, 0.f, 1.f);
        batch.Square(image, at, startSize * left, p.colour.WithAlpha(p.colour.a * left));
    }
}

}  // namespace engine
