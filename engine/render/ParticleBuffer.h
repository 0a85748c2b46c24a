// Every burst of every particle system of a scene, kept per sorting layer in one buffer: a
// burst is a record (where, when, how many, which picture), its particles are worked out from
// it when drawn, and a layer goes out as one batch per picture. So a hit costs one record, not
// a drawable with geometry of its own, and a frame draws only the bursts still flying, however
// many finished effects wait for their objects to go.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/base/Colour.h"
#include "engine/base/Vector.h"
#include "engine/scene/Handle.h"

namespace engine {

struct Image;
class RenderBatch;

class ParticleBuffer {
public:
    struct Burst {
        Vector origin;
        Colour colour;
        double born = 0;  // scaled game time
        float lifetime = 0;
        float size = 0;  // world units at birth
        float speedMin = 0, speedMax = 0;
        float gravity = 0;
        uint32_t seed = 0;  // picks each particle's direction and speed
        int count = 0;
        std::shared_ptr<const Image> image;  // a sprite changed mid-flight stays alive
    };
    struct Id {
        uint32_t slot = 0;
        uint32_t generation = 0;  // 0: no burst
    };

    Id Add(int layer, const Burst& burst, double now);
    void Remove(Id id);
    // The burst, or null once it is removed or its life is over at `now`.
    const Burst* Find(Id id, double now) const;

    // Systems with a burst asked for but not yet emitted, emitted when the frame is drawn (or
    // when asked about). `emit(system)` emits what is due and says whether it still waits.
    void AskToEmit(Handle system);
    template <class Emit>
    void EmitPending(Emit&& emit) {
        std::vector<Handle> waiting;
        waiting.swap(pending_);
        for (Handle h : waiting)
            if (emit(h)) pending_.push_back(h);
    }

    // The layers that hold bursts, lowest first.
    template <class Visit>
    void ForEachLayer(Visit&& visit) const {
        for (const auto& [layer, entries] : layers_)
            if (!entries.empty()) visit(layer);
    }
    // Draws the layer's bursts, one batch per picture, and forgets those that are over. Above
    // `budget` particles in the whole buffer each burst shows its share of them: with
    // thousands of balls the field is thick with sparks and a few fewer go unseen.
    void DrawLayer(int layer, RenderBatch& batch, double now, size_t budget);

    size_t burstCount() const { return bursts_; }
    size_t particleCount() const { return particles_; }

private:
    struct Entry {
        Burst burst;
        uint32_t slot;
    };
    struct Slot {
        uint32_t generation = 1;
        int layer = 0;
        uint32_t index = 0;
        bool used = false;
    };
    void RemoveAt(std::vector<Entry>& entries, uint32_t index);
    void ForgetEnded(double now);
    void ForgetEnded(std::vector<Entry>& entries, double now);
    void DropGoneSystems();

    std::map<int, std::vector<Entry>> layers_;
    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
    std::vector<Handle> pending_;
    size_t bursts_ = 0, particles_ = 0;
    // A game that never draws still forgets ended bursts and gone systems, every time their
    // number has doubled, so that costs nothing per burst.
    size_t sweepBurstsAt_ = 1024, sweepPendingAt_ = 1024;
};

}  // namespace engine
