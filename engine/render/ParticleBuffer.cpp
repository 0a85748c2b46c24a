/*
 * Keeps particle bursts as single records and computes their particles only when drawn, from the
 * burst's seed and age. Add files a burst under its layer and returns an id made of slot and
 * generation; the slot leads to the entry's present index. Ended bursts are dropped when their
 * layer is drawn, or by a sweep in Add when many have gathered. A separate pending list holds the
 * systems that asked to emit.
 */
#include "engine/render/ParticleBuffer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/RenderBatch.h"
#include "engine/scene/Component.h"

namespace engine {
namespace {

// Directions and speed fractions for the particles, picked by the burst's seed: a table
// look-up instead of a sine and a cosine per particle per frame.
constexpr int kTable = 256;
// A fixed nonzero start makes the tables the same on every run. Each direction is jittered within
// its own 1/256 of the circle, so they stay evenly spread; speed fractions lie from 0 up to but
// not including 1.
struct Tables {
    std::array<Vector, kTable> direction;
    std::array<float, kTable> speed;
    Tables() {
        uint32_t state = 0x9E3779B9u;
        for (int i = 0; i < kTable; ++i) {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            float a = 6.2831853f * (static_cast<float>(i) + (state >> 24) / 256.f) / kTable;
            direction[i] = {std::cos(a), std::sin(a)};
            speed[i] = static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
        }
    }
};
const Tables& tables() {
    static const Tables t;
    return t;
}

}  // namespace

ParticleBuffer::Id ParticleBuffer::Add(int layer, const Burst& burst, double now) {
    // Catches bursts on layers that are not being drawn. The limit doubles with what survives:
    // 3000 left means the next sweep at 6000, so sweeping stays cheap per burst.
    if (bursts_ >= sweepBurstsAt_) {
        ForgetEnded(now);
        sweepBurstsAt_ = std::max<size_t>(1024, 2 * bursts_);
    }
    uint32_t slot;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    std::vector<Entry>& entries = layers_[layer];
    Slot& s = slots_[slot];
    s.used = true;
    s.layer = layer;
    s.index = static_cast<uint32_t>(entries.size());
    entries.push_back({burst, slot});
    ++bursts_;
    particles_ += static_cast<size_t>(burst.count);
    return {slot, s.generation};
}

void ParticleBuffer::RemoveAt(std::vector<Entry>& entries, uint32_t index) {
    Slot& gone = slots_[entries[index].slot];
    particles_ -= static_cast<size_t>(entries[index].burst.count);
    --bursts_;
    gone.used = false;
    // A new generation makes ids already handed out for this slot stale; 0 is skipped when the
    // counter wraps.
    if (++gone.generation == 0) gone.generation = 1;
    free_.push_back(entries[index].slot);
    // The last burst takes the place of the one that went.
    if (index + 1 != entries.size()) {
        entries[index] = entries.back();
        // The moved burst's id stays valid only because its slot learns the new index.
        slots_[entries[index].slot].index = index;
    }
    entries.pop_back();
}

void ParticleBuffer::Remove(Id id) {
    if (id.slot >= slots_.size()) return;
    const Slot& s = slots_[id.slot];
    if (!s.used || s.generation != id.generation) return;
    RemoveAt(layers_[s.layer], s.index);
}

const ParticleBuffer::Burst* ParticleBuffer::Find(Id id, double now) const {
    if (id.slot >= slots_.size()) return nullptr;
    const Slot& s = slots_[id.slot];
    if (!s.used || s.generation != id.generation) return nullptr;
    const Burst& b = layers_.at(s.layer)[s.index].burst;
    // An ended burst may still be stored, but it is already reported as gone. The pointer leads
    // into the layer's vector, so adding or removing bursts can invalidate it.
    return now - b.born >= b.lifetime ? nullptr : &b;
}

void ParticleBuffer::ForgetEnded(std::vector<Entry>& entries, double now) {
    for (uint32_t i = 0; i < entries.size();) {
        const Burst& b = entries[i].burst;
        // After a removal, i already holds the burst moved in from the end, so it is tested before
        // moving on.
        if (now - b.born >= b.lifetime)
            RemoveAt(entries, i);
        else
            ++i;
    }
}

void ParticleBuffer::ForgetEnded(double now) {
    for (auto& [layer, entries] : layers_) ForgetEnded(entries, now);
}

void ParticleBuffer::AskToEmit(Handle system) {
    if (pending_.size() >= sweepPendingAt_) {
        DropGoneSystems();
        sweepPendingAt_ = std::max<size_t>(1024, 2 * pending_.size());
    }
    pending_.push_back(system);
}

// Drops handles the registry no longer resolves, so requests from destroyed systems do not pile
// up.
void ParticleBuffer::DropGoneSystems() {
    std::erase_if(pending_, [](Handle h) { return !Registry::components().Get(h); });
}

void ParticleBuffer::DrawLayer(int layer, RenderBatch& batch, double now, size_t budget) {
    auto it = layers_.find(layer);
    if (it == layers_.end()) return;
    std::vector<Entry>& entries = it->second;
    ForgetEnded(entries, now);
    if (entries.empty()) return;
    // Measured against the particles of all layers, not just this one: 4000 stored with a budget
    // of 1000 gives 0.25.
    const float share =
        particles_ > budget ? static_cast<float>(budget) / static_cast<float>(particles_) : 1.f;
    const CameraView& view = batch.view();
    const Tables& t = tables();
    // One pass per picture, in the order the pictures first appear.
    const Image* pictures[8];
    int pictureCount = 0;
    for (const Entry& e : entries) {
        if (std::find(pictures, pictures + pictureCount, e.burst.image.get()) != pictures + pictureCount)
            continue;
        if (pictureCount == 8) break;
        pictures[pictureCount++] = e.burst.image.get();
    }
    static constexpr float kU[4] = {0, 1, 1, 0};
    static constexpr float kV[4] = {0, 0, 1, 1};
    static constexpr int kOrder[6] = {0, 1, 2, 0, 2, 3};
    for (int p = 0; p < pictureCount; ++p) {
        std::vector<PaintVertex>& out = batch.Triangles(pictures[p]);
        for (const Entry& e : entries) {
            const Burst& b = e.burst;
            // Bursts with a ninth picture or more go with the last one.
            if (b.image.get() != pictures[p] &&
                !(p == pictureCount - 1 &&
                  std::find(pictures, pictures + pictureCount, b.image.get()) == pictures + pictureCount))
                continue;
            const float age = static_cast<float>(now - b.born);
            const float left = 1 - std::clamp(age / b.lifetime, 0.f, 1.f);
            const Colour colour = b.colour.WithAlpha(b.colour.a * left);
            // Particles shrink as they fade, both reaching zero at the end of the lifetime.
            const float half = b.size * left * 0.5f * view.pixelsPerUnit;
            const Vector fall{0, 0.5f * b.gravity * age * age};
            // Rounded up or down by the burst's own chance, so the shares add up to the budget.
            int shown = b.count;
            // With 10 particles and a share of 0.25, 2.5 plus the chance is cut to 2 or 3: a top
            // seed byte of 128 or more gives 3. The seed is fixed, so the choice does not flicker
            // while the share holds.
            if (share < 1)
                shown =
                    static_cast<int>(b.count * share + static_cast<float>(b.seed >> 24) / 256.f);
            for (int i = 0; i < shown; ++i) {
                // Depends only on seed and i, so a particle keeps its path from frame to frame. As
                // 97 is odd, the first 256 particles take different directions: seed 0 gives 0,
                // 97, 194, 35.
                const uint32_t k = b.seed + static_cast<uint32_t>(i) * 97u;
                const float speed =
                    b.speedMin + (b.speedMax - b.speedMin) * t.speed[(k >> 8) & (kTable - 1)];
                const Vector at = b.origin + t.direction[k & (kTable - 1)] * (speed * age) - fall;
                const Vector c = view.WorldToPixel(at);
                const Vector corner[4] = {{c.x - half, c.y - half},
                                          {c.x + half, c.y - half},
                                          {c.x + half, c.y + half},
                                          {c.x - half, c.y + half}};
                for (int v : kOrder)
                    out.push_back({corner[v].x, corner[v].y, kU[v], kV[v], colour});
            }
        }
    }
}

}  // namespace engine
