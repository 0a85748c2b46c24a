// Plays the game's sound effects: each one on a copy of a template source of its own, removed
// once its clip has finished, so any number overlap. Also holds the global sound switch and
// applies it to the master volume every frame. The copies wait for their end in one queue,
// soonest first, so a frame looks only at those whose clip is due to end, however many play.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "game/core/Engine.h"

class SoundsManager : public Component {
public:
    ZINTRA_COMPONENT(SoundsManager)
    using Clip = std::shared_ptr<const engine::AudioClip>;

    static inline Ref<SoundsManager> instance;
    // Static, so it outlives scene reloads.
    static inline bool audioEnabled = true;

    Ref<engine::AudioSource> baseSource;
    // By index: menu click, game over, ball death, ball spawn, (unused), ball hit, pickup.
    std::vector<Clip> gameSounds;

    // Virtual so tests can listen in without a device.
    virtual void PlayMenuButtonSound() { PlayEntry(0); }
    virtual void PlayGameOverSound() { PlayEntry(1); }
    virtual void PlayBallDeathSound() { PlayEntry(2); }
    virtual void BallSpawnSound() { PlayEntry(3); }
    virtual void PlayBallHitSound() { PlayEntry(5); }
    virtual void PlayConsumableSound() { PlayEntry(6); }

    void Play(Clip clip);
    void PlayAndDestroySource(Clip clip);
    engine::AudioSource* CreateTempSource(engine::AudioSource& source);

    void OnCreate() override { instance = this; }
    void Update() override;
    ZINTRA_REFS(baseSource)

    size_t copiesWaiting() const { return ending_.size(); }

private:
    // An index past the end of the table plays nothing.
    void PlayEntry(size_t index);
    // Removes the copies whose clip has ended.
    void RemoveEnded();

    struct Ending {
        double at;  // real time the clip should end; the device has the last word
        Ref<SceneObject> copy;
        Ref<engine::AudioSource> source;
        bool operator>(const Ending& o) const { return at > o.at; }
    };
    std::vector<Ending> ending_;   // a min-heap on `at`
    std::vector<Ending> recheck_;  // scratch of RemoveEnded
};
