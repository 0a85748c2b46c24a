// AudioSource in a running scene on the headless backend: play, loop, one-shots, its volume
// and the master volume, as the silent device hears them.

#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioTestClips.h"
#include "engine/backend/HeadlessScene.h"

namespace {

using audio_test::Clip;
using namespace engine;

// Runs AudioSource through the real frame loop and checks the result on the silent device the
// headless backend owns. Each test builds a scene with one "Speaker" object through BuildSource,
// steps it with Frames, then compares what the source reports with what the device counts. Sound
// time advances with the frames, so clip lengths translate into exact frame counts. The master
// volume is global state that outlives a scene, so TearDown puts it back to 1.
class AudioSourceTest : public backend_test::HeadlessScene {
protected:
    void TearDown() override {
        SceneFixtureOn::TearDown();
        Audio::masterVolume(1);
    }

    // The returned reference points into the fixture's scene, so it is valid only while that scene
    // lives.
    AudioSource& BuildSource(std::shared_ptr<AudioClip> clip, bool loop, bool playOnEnable) {
        Build([&](Scene& s) {
            auto& source = s.CreateObject("Speaker").AddComponent<AudioSource>();
            source.clip = clip;
            source.loop = loop;
            source.playOnEnable = playOnEnable;
            source.volume = 0.8f;
        });
        return *scene->Find("Speaker")->GetComponent<AudioSource>();
    }
    HeadlessAudioDevice& device() { return backend.headlessAudio(); }
};

TEST_F(AudioSourceTest, PlayOnEnableSoundsForTheClipsLengthOfFrames) {
    AudioSource& source = BuildSource(Clip("jingle", 0.5), false, true);
    EXPECT_TRUE(source.isPlaying());
    // At 60 frames a second the 0.5 s clip lasts 30 frames: still sounding after 29, over after
    // one more.
    Frames(29);
    EXPECT_TRUE(source.isPlaying());
    Frames(1);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(device().PlaysOf("jingle"), 1);
}

TEST_F(AudioSourceTest, PlayRestartsTheVoiceAndALoopRunsUntilTheObjectGoesInactive) {
    AudioSource& source = BuildSource(Clip("music", 0.1), true, false);
    EXPECT_FALSE(source.isPlaying());
    source.Play();
    source.Play();
    // The second Play replaces the first voice, so one voice sounds although the device has
    // counted two starts.
    EXPECT_EQ(device().playingCount(), 1);
    EXPECT_EQ(device().PlaysOf("music"), 2);
    Frames(60);
    EXPECT_TRUE(source.isPlaying());
    scene->Find("Speaker")->SetActive(false);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(device().playingCount(), 0);
    source.Play();  // an inactive source stays quiet
    EXPECT_EQ(device().playingCount(), 0);
}

TEST_F(AudioSourceTest, VolumeChangesReachThePlayingVoiceAtLateUpdate) {
    AudioSource& source = BuildSource(Clip("engine", 1), true, true);
    ASSERT_EQ(device().playingCount(), 1);
    Frames(1);
    VoiceId voice = 0;
    // The source does not hand out its voice id, so the ids are probed from 1, as 0 means no
    // voice. Exactly one voice is playing, so the first hit is the right one.
    for (VoiceId v = 1; v < 10 && !voice; ++v)
        if (device().IsPlaying(v)) voice = v;
    ASSERT_NE(voice, 0u);
    EXPECT_FLOAT_EQ(device().VolumeOf(voice), 0.8f);
    source.volume = 0.3f;
    Frames(1);
    EXPECT_FLOAT_EQ(device().VolumeOf(voice), 0.3f);
    source.volume = 5;
    Frames(1);
    EXPECT_FLOAT_EQ(device().VolumeOf(voice), 1.f);
}

TEST_F(AudioSourceTest, OneShotsOverlapTheMainVoiceAndStopWithTheSource) {
    AudioSource& source = BuildSource(Clip("music", 2), true, true);
    source.PlayOneShot(Clip("hit", 0.2), 0.5f);
    source.PlayOneShot(Clip("hit", 0.2), 0.5f);
    EXPECT_EQ(device().playingCount(), 3);
    Frames(12);  // the hits are over, the music goes on
    EXPECT_EQ(device().playingCount(), 1);
    EXPECT_TRUE(source.isPlaying());
    // A fresh hit is started so that Stop has both the main voice and a one-shot to end.
    source.PlayOneShot(Clip("hit", 0.2));
    source.Stop();
    EXPECT_EQ(device().playingCount(), 0);
}

TEST_F(AudioSourceTest, MasterVolumeCarriesOverToTheBackendsDevice) {
    // Set before the scene is built, so the device has to pick up a value chosen earlier.
    Audio::masterVolume(0.25f);
    BuildSource(Clip("music", 1), true, true);
    EXPECT_FLOAT_EQ(device().masterVolume(), 0.25f);
    Audio::masterVolume(1.5f);
    EXPECT_FLOAT_EQ(Audio::masterVolume(), 1.f);
    EXPECT_FLOAT_EQ(device().masterVolume(), 1.f);
}

}  // namespace
