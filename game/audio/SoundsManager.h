// Plays the game's sound effects: each one on a copy of a template source of its own, removed
// once its clip has finished, so any number overlap. Also holds the global sound switch and
// applies it to the master volume every frame.
#pragma once

#include <memory>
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
    Routine PlayAndDestroySource(Clip clip);
    engine::AudioSource* CreateTempSource(engine::AudioSource& source);

    void OnCreate() override { instance = this; }
    void Update() override;
    ZINTRA_REFS(baseSource)

private:
    // An index past the end of the table plays nothing.
    void PlayEntry(size_t index);
};
