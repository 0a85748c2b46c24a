#include "game/audio/SoundsManager.h"

#include <algorithm>
#include <functional>

#include "engine/audio/Audio.h"
#include "engine/time/Time.h"

void SoundsManager::Update() {
    engine::Audio::masterVolume(audioEnabled ? 1.f : 0.f);
    RemoveEnded();
}

void SoundsManager::PlayEntry(size_t index) {
    if (index < gameSounds.size()) Play(gameSounds[index]);
}

void SoundsManager::Play(Clip clip) {
    PlayAndDestroySource(std::move(clip));
}

engine::AudioSource* SoundsManager::CreateTempSource(engine::AudioSource& source) {
    return engine::Instantiate(source.object()).GetComponent<engine::AudioSource>();
}

void SoundsManager::PlayAndDestroySource(Clip clip) {
    engine::AudioSource* base = baseSource.get();
    if (!base) return;
    SceneObject& copy = engine::Instantiate(base->object());
    copy.transform().SetParent(&transform(), true);
    copy.name = (clip ? clip->name : std::string()) + "_AudioSource";
    engine::AudioSource* source = copy.GetComponent<engine::AudioSource>();
    const double length = clip ? static_cast<double>(clip->length()) : 0.0;
    if (source) {
        source->clip = std::move(clip);
        source->Play();
    }
    ending_.push_back({engine::Time::unscaledTime + length, &copy, source});
    std::push_heap(ending_.begin(), ending_.end(), std::greater<>{});
}

void SoundsManager::RemoveEnded() {
    // Frame times are summed in floats: a clip due within half a frame is asked about now.
    const double now = engine::Time::unscaledTime + 0.5 * engine::Time::unscaledDeltaTime;
    recheck_.clear();
    while (!ending_.empty() && ending_.front().at <= now) {
        std::pop_heap(ending_.begin(), ending_.end(), std::greater<>{});
        Ending e = std::move(ending_.back());
        ending_.pop_back();
        // The copy is ours alone; should something else remove it, there is nothing to do.
        SceneObject* copy = e.copy.get();
        if (!copy) continue;
        engine::AudioSource* source = e.source.get();
        if (source && source->isPlaying()) {
            // The device is a little behind the clock: ask again next frame.
            e.at = engine::Time::unscaledTime;
            recheck_.push_back(std::move(e));
            continue;
        }
        engine::Destroy(*copy);
    }
    for (Ending& e : recheck_) {
        ending_.push_back(std::move(e));
        std::push_heap(ending_.begin(), ending_.end(), std::greater<>{});
    }
}
