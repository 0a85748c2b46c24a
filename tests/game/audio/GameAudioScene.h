// A headless scene with a sound manager (on a template source) and a music object, whose
// silent device times every clip exactly.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTestClips.h"
#include "engine/backend/HeadlessScene.h"
#include "game/audio/SlowMusic.h"
#include "game/audio/SoundsManager.h"

namespace gameaudio_test {

class GameAudioScene : public backend_test::HeadlessScene {
protected:
    void SetUp() override {
        SceneFixtureOn::SetUp();
        SoundsManager::audioEnabled = true;
        engine::Audio::masterVolume(1);
    }
    void TearDown() override {
        SceneFixtureOn::TearDown();
        SoundsManager::audioEnabled = true;
        engine::Audio::masterVolume(1);
    }

    // Sound table of silent clips: entry i is "s<i>", (i + 1) * 0.1 s long; entry 4 is empty.
    static std::vector<SoundsManager::Clip> Table() {
        std::vector<SoundsManager::Clip> table;
        for (int i = 0; i < 7; ++i)
            table.push_back(i == 4 ? nullptr
                                   : audio_test::Clip(std::string("s").append(std::to_string(i)), (i + 1) * 0.1));
        return table;
    }

    void BuildAudio(bool withMusic = true) {
        auto table = Table();
        auto music = audio_test::Clip("music", 2);
        Build([table, music, withMusic](engine::Scene& s) {
            auto& base = s.CreateTemplate("SoundSource");
            base.transform().localPosition = {1, 2, 0};
            auto& source = base.AddComponent<engine::AudioSource>();
            source.volume = 0.4f;
            auto& sounds = s.CreateObject("Sounds").AddComponent<SoundsManager>();
            sounds.baseSource = &source;
            sounds.gameSounds = table;
            if (!withMusic) return;
            auto& m = s.CreateObject("Music");
            auto& speaker = m.AddComponent<engine::AudioSource>();
            speaker.clip = music;
            speaker.volume = 0.6f;
            speaker.playOnEnable = true;
            m.AddComponent<SlowMusic>();
        });
    }

    SoundsManager& sounds() { return *SoundsManager::instance; }
    engine::HeadlessAudioDevice& device() { return backend.headlessAudio(); }
    // The manager's copies named after the clip; all of them without a name.
    int Copies(const char* clipName = nullptr) const {
        int n = 0;
        for (engine::Handle h : SoundsManager::instance->transform().children())
            if (auto* o = engine::Registry::objects().Get(h))
                n += !clipName || o->name == std::string(clipName) + "_AudioSource" ? 1 : 0;
        return n;
    }
};

}  // namespace gameaudio_test
