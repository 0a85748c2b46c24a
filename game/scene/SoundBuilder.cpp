/*
 * Wires up two separate sound paths. Effects go through a manager that holds a template voice and
 * the table of game sounds, while music has one looping source on its own object, with components
 * beside it that handle slowing and loading.
 */
#include "game/scene/SoundBuilder.h"

#include "engine/audio/AudioSource.h"
#include "game/art/Music.h"
#include "game/art/Sounds.h"
#include "game/audio/MusicLoader.h"
#include "game/audio/SlowMusic.h"
#include "game/audio/SoundToggle.h"
#include "game/audio/SoundsManager.h"
#include "game/core/Engine.h"

namespace GameScene {

void BuildSound(engine::Scene& scene) {
    SceneObject& voice = scene.CreateTemplate("SoundSource");
    auto& source = voice.AddComponent<engine::AudioSource>();
    source.volume = 0.5f;
    SceneObject& sounds = scene.CreateObject("SoundsManager");
    auto& manager = sounds.AddComponent<SoundsManager>();
    // The manager gets the template's source, already set to half volume.
    manager.baseSource = &source;
    manager.gameSounds = art::GameSoundsTable();
    sounds.AddComponent<SoundToggle>();

    // SlowMusic keeps this object across reloads and drops the copy each reload brings.
    SceneObject& music = scene.CreateObject("Music");
    auto& player = music.AddComponent<engine::AudioSource>();
    player.volume = 0.35f;
    player.loop = true;
    player.playOnEnable = true;
    music.AddComponent<SlowMusic>();
    // No clip is set on the source above; the loader is handed the result of BackgroundMusicSoon
    // instead.
    music.AddComponent<MusicLoader>().music = art::BackgroundMusicSoon();
}

}  // namespace GameScene
