#include "game/audio/SoundsManager.h"

#include "engine/audio/Audio.h"

void SoundsManager::Update() {
    engine::Audio::masterVolume(audioEnabled ? 1.f : 0.f);
}

void SoundsManager::PlayEntry(size_t index) {
    if (index < gameSounds.size()) Play(gameSounds[index]);
}

void SoundsManager::Play(Clip clip) {
    StartRoutine(PlayAndDestroySource(std::move(clip)));
}

engine::AudioSource* SoundsManager::CreateTempSource(engine::AudioSource& source) {
    return engine::Instantiate(source.object()).GetComponent<engine::AudioSource>();
}

Routine SoundsManager::PlayAndDestroySource(Clip clip) {
    engine::AudioSource* base = baseSource.get();
    if (!base) co_return;
    SceneObject& copy = engine::Instantiate(base->object());
    copy.transform().SetParent(&transform(), true);
    copy.name = (clip ? clip->name : std::string()) + "_AudioSource";
    Ref<engine::AudioSource> source = copy.GetComponent<engine::AudioSource>();
    Ref<SceneObject> copyRef = &copy;
    if (source) {
        source->clip = std::move(clip);
        source->Play();
    }
    // The copy is ours alone; should something else remove it, there is nothing left to do.
    while (copyRef && source && source->isPlaying()) co_await Wait::EndOfFrame();
    if (copyRef) engine::Destroy(*copyRef);
}
