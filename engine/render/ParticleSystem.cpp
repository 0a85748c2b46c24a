/*
 * Turns requests for bursts into records in the scene's particle buffer. A request is only counted
 * and its system queued; the draw, or a query about the system, settles it in a later frame, when
 * the record is filled from the start values and its id kept. Those ids are the system's only hold
 * on its particles: counting, stopping and pruning go through them.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>

#include "engine/render/RenderWorld.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// Cosmetic randomness: a small generator of the effects' own.
uint32_t EffectRandom() {
    // Xorshift needs a nonzero state: zero would yield zero for good, and a nonzero one never
    // turns into it.
    static uint32_t state = 0x2545F491u;
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

}  // namespace

void ParticleSystem::Play() {
    State& state = *state_;
    // Only the first waiting request sets the frame, so repeated calls cannot put off those before
    // them.
    if (state.pendingBursts == 0) state.askedInFrame = Time::frameCount;
    ++state.pendingBursts;
    if (!state.queued && object().isLive()) {
        state.queued = true;
        scene().render().particles().AskToEmit(handle());
    }
}

void ParticleSystem::Stop() {
    State& state = *state_;
    if (object().isLive())
        for (ParticleBuffer::Id id : state.bursts) scene().render().particles().Remove(id);
    state.bursts.clear();
    state.pendingBursts = 0;
}

// Not a drawable of the render world: its bursts are.
void ParticleSystem::OnEnable() {
    if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Stop();
}

bool ParticleSystem::isPlaying() const {
    Settle();
    return state_->pendingBursts > 0 || !state_->bursts.empty();
}

int ParticleSystem::particleCount() const {
    Settle();
    return LiveParticles(*state_);
}

int ParticleSystem::LiveParticles(State& state) const {
    ParticleBuffer& buffer = scene().render().particles();
    int n = 0;
    std::erase_if(state.bursts, [&](ParticleBuffer::Id id) {
        const ParticleBuffer::Burst* b = buffer.Find(id, Time::time);
        if (!b) {
            buffer.Remove(id);
            return true;
        }
        n += b->count;
        return false;
    });
    return n;
}

bool ParticleSystem::Settle() const {
    State& state = *state_;
    // A request is used up even if Emit adds nothing, so one that finds no room is dropped, not
    // retried.
    if (state.pendingBursts > 0 && Time::frameCount > state.askedInFrame)
        for (; state.pendingBursts > 0; --state.pendingBursts) Emit(state);
    state.queued = state.pendingBursts > 0;
    return state.queued;
}

void ParticleSystem::Emit(State& state) const {
    if (!object().isLive()) return;
    // Ended bursts are pruned before counting: with 490 flying and a limit of 500, a burst of 20
    // is cut to 10.
    const int room = std::max(0, maxParticles - LiveParticles(state));
    const int count = std::min(burstCount, room);
    if (count <= 0 || startLifetime <= 0) return;
    ParticleBuffer::Burst b;
    b.origin = transform().position();
    b.colour = startColour;
    b.born = Time::time;
    b.lifetime = startLifetime;
    b.size = startSize;
    b.speedMin = startSpeed.min;
    b.speedMax = startSpeed.max;
    b.gravity = gravity;
    b.seed = EffectRandom();
    b.count = count;
    b.image = sprite.image;
    state.bursts.push_back(scene().render().particles().Add(sortingOrder, b, Time::time));
}

}  // namespace engine
