// The music arrives from its thread whenever it is ready: the source starts with it in the
// next frame, and not before.
#include <gtest/gtest.h>

#include <future>

#include "engine/audio/AudioTestClips.h"
#include "game/audio/MusicLoader.h"
#include "support/SceneFixture.h"

namespace {

using Clip = std::shared_ptr<const engine::AudioClip>;

class MusicLoaderTest : public testing_support::HeadlessSceneFixture {};

TEST_F(MusicLoaderTest, TheSourcePlaysOnceTheMusicIsMade) {
    std::promise<Clip> made;
    engine::AudioSource* source = nullptr;
    Build([&](engine::Scene& s) {
        auto& music = s.CreateObject("Music");
        source = &music.AddComponent<engine::AudioSource>();
        source->loop = true;
        source->playOnEnable = true;
        music.AddComponent<MusicLoader>().music = made.get_future().share();
    });
    Frames(5);
    EXPECT_FALSE(source->clip);
    EXPECT_FALSE(source->isPlaying());

    Clip tune = audio_test::Clip("tune", 2.0);
    made.set_value(tune);
    Frames(1);
    EXPECT_EQ(source->clip, tune);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(backend.headlessAudio().PlaysOf("tune"), 1);
    Frames(10);  // handed over once
    EXPECT_EQ(backend.headlessAudio().PlaysOf("tune"), 1);
}

}  // namespace
