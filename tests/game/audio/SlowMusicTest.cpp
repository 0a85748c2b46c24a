// The music: half-second fades measured frame by frame, and one music object that keeps
// playing, unbroken, through scene reloads.

#include <gtest/gtest.h>

#include <cmath>

#include "game/audio/GameAudioScene.h"

namespace {

using gameaudio_test::GameAudioScene;

class SlowMusicTest : public GameAudioScene {
protected:
    engine::AudioSource& music() { return *SlowMusic::instance->bgMusicAudiosource; }
    int MusicObjects() const {
        int n = 0;
        for (auto* o : scene->FindAllWithTag("")) n += o->GetComponent<SlowMusic>() ? 1 : 0;
        return n;
    }
};

TEST_F(SlowMusicTest, CreationTakesTheSourceAndItsVolumeAndLoopsIt) {
    BuildAudio();
    ASSERT_TRUE(SlowMusic::instance);
    EXPECT_FLOAT_EQ(SlowMusic::instance->currentVolume, 0.6f);
    EXPECT_TRUE(music().loop);
    EXPECT_TRUE(music().isPlaying());
    Frames(300);  // 5 s of a 2 s clip
    EXPECT_TRUE(music().isPlaying());
    EXPECT_TRUE(SlowMusic::instance->object().keptAcrossReload());
}

struct Moment {
    int frames;             // after the fade started, at 60 frames a second
    float fadeIn, fadeOut;  // of the scene's volume
};

TEST_F(SlowMusicTest, FadesTakeHalfASecondOneStepPerFrame) {
    const Moment moments[] = {{1, 1 / 30.f, 29 / 30.f},
                              {15, 0.5f, 0.5f},
                              {29, 29 / 30.f, 1 / 30.f},
                              {30, 1, 0},
                              {31, 1, 0},
                              {60, 1, 0}};
    for (bool in : {true, false}) {
        BuildAudio();
        Frames(1);
        SlowMusic::instance->FadeMusic(in);
        int done = 0;
        for (const Moment& m : moments) {
            Frames(m.frames - done);
            done = m.frames;
            EXPECT_NEAR(music().volume, 0.6f * (in ? m.fadeIn : m.fadeOut), 1e-4)
                << (in ? "in" : "out") << " after " << m.frames << " frames";
        }
        EXPECT_TRUE(music().isPlaying());  // a fade-out leaves it playing at volume 0
    }
}

TEST_F(SlowMusicTest, AFadeInFromFullDropsFirstAndNeverOvershoots) {
    BuildAudio();
    Frames(1);
    SlowMusic::instance->FadeMusic(true);
    Frames(1);
    EXPECT_NEAR(music().volume, 0.02f, 1e-4);
    float highest = 0;
    for (int i = 0; i < 60; ++i, Frames(1)) highest = std::max(highest, music().volume);
    EXPECT_FLOAT_EQ(highest, 0.6f);
}

TEST_F(SlowMusicTest, FadesFollowScaledTime) {
    BuildAudio();
    engine::Time::timeScale = 0.1f;
    Frames(1);
    SlowMusic::instance->FadeMusic(true);
    Frames(150);  // 2.5 s of real time: half way
    EXPECT_NEAR(music().volume, 0.3f, 0.01f);
    engine::Time::timeScale = 0;
    Frames(60);
    EXPECT_NEAR(music().volume, 0.3f, 0.01f);
    engine::Time::timeScale = 0.1f;
    Frames(160);
    EXPECT_FLOAT_EQ(music().volume, 0.6f);
}

TEST_F(SlowMusicTest, PlayMusicDoesNotRestartPlayingMusic) {
    BuildAudio();
    SlowMusic::instance->PlayMusic();
    EXPECT_EQ(device().PlaysOf("music"), 1);
    music().Stop();
    SlowMusic::instance->PlayMusic();
    EXPECT_EQ(device().PlaysOf("music"), 2);
    EXPECT_TRUE(music().isPlaying());
}

// The reloaded scene brings a second music object along; it removes itself before it ever
// sounds, and the first goes on with its voice, volume and fade state untouched.
TEST_F(SlowMusicTest, MusicSurvivesReloadsOnceAndUnbroken) {
    BuildAudio();
    Frames(10);
    SlowMusic* first = SlowMusic::instance.get();
    SlowMusic::instance->FadeMusic(false);
    Frames(15);
    sounds().PlayGameOverSound();
    SoundsManager::audioEnabled = false;
    for (int reload = 0; reload < 3; ++reload) {
        scene->Reload();
        Frames(1);
        Frames(1);
        EXPECT_EQ(scene->loadCount(), reload + 2);
        EXPECT_EQ(SlowMusic::instance.get(), first);
        EXPECT_EQ(MusicObjects(), 1);
    }
    EXPECT_EQ(device().PlaysOf("music"), 1);
    EXPECT_TRUE(music().isPlaying());
    EXPECT_EQ(device().playingCount(), 1);  // the game-over copy went with the old scene
    EXPECT_FALSE(SoundsManager::audioEnabled);
    EXPECT_FLOAT_EQ(device().masterVolume(), 0.f);
    // The fade ran on across the reloads: 21 of its 30 frames are done.
    EXPECT_NEAR(music().volume, 0.6f * 9 / 30, 1e-4);
    Frames(10);
    EXPECT_FLOAT_EQ(music().volume, 0.f);
    EXPECT_TRUE(music().isPlaying());
}

}  // namespace
