#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Random.h"
#include "engine/render/RenderBatch.h"
#include "engine/time/Time.h"

namespace engine {

void ParticleSystem::Play() {
    ++*pendingBursts_;
}

void ParticleSystem::Stop() {
    particles_->clear();
    *pendingBursts_ = 0;
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Stop();
    Drawable::OnDisable();
}

void ParticleSystem::Emit() {
    const int room = std::max(0, maxParticles - particleCount());
    const int count = std::min(burstCount, room);
    if (count <= 0 || startLifetime <= 0) return;
    const Vector origin = transform().position();
    for (int i = 0; i < count; ++i) {
        float angle = Random::Range(0.f, 6.2831853f);
        float speed = Random::Range(startSpeed.min, startSpeed.max);
        Vector velocity{std::cos(angle) * speed, std::sin(angle) * speed};
        particles_->push_back({origin, velocity, startColour, 0, startLifetime});
    }
}

void ParticleSystem::Update() {
    const float dt = Time::deltaTime;
    for (Particle& p : *particles_) {
        p.age += dt;
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(*particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    // New particles are born after the step, so they show at the origin in their first frame.
    for (; *pendingBursts_ > 0; --*pendingBursts_) Emit();
}

void ParticleSystem::Draw(RenderBatch& batch) const {
    const Image* image = sprite.image.get();
    for (const Particle& p : *particles_) {
        float left = 1 - std::clamp(p.age / p.lifetime, 0.f, 1.f);
        batch.Square(image, p.position, startSize * left, p.colour.WithAlpha(p.colour.a * left));
    }
}

}  // namespace engine
