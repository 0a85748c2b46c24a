// The sound manager: one copy of the template source per sound, named after its clip, alive
// exactly as long as its clip plays, and the sound switch forced onto the master volume.

#include <gtest/gtest.h>

#include "game/audio/GameAudioScene.h"

namespace {

using gameaudio_test::GameAudioScene;

class SoundsManagerTest : public GameAudioScene {};

struct Operation {
    void (SoundsManager::*play)();
    const char* clip;
    int frames;  // the clip's length at 60 frames a second
};

TEST_F(SoundsManagerTest, EachOperationPlaysItsEntryOnACopyThatGoesWhenTheClipEnds) {
    const Operation operations[] = {
        {&SoundsManager::PlayMenuButtonSound, "s0", 6},
        {&SoundsManager::PlayGameOverSound, "s1", 12},
        {&SoundsManager::PlayBallDeathSound, "s2", 18},
        {&SoundsManager::BallSpawnSound, "s3", 24},
        {&SoundsManager::PlayBallHitSound, "s5", 36},
        {&SoundsManager::PlayConsumableSound, "s6", 42},
    };
    BuildAudio(false);
    for (const Operation& op : operations) {
        SCOPED_TRACE(op.clip);
        (sounds().*op.play)();
        ASSERT_EQ(Copies(op.clip), 1);
        EXPECT_EQ(device().PlaysOf(op.clip), 1);
        auto* copy = scene->Find(std::string(op.clip) + "_AudioSource");
        auto* source = copy->GetComponent<engine::AudioSource>();
        EXPECT_FLOAT_EQ(source->volume, 0.4f);  // the template's settings
        EXPECT_EQ(source->clip->name, op.clip);
        EXPECT_EQ(copy->transform().position(), (Vector{1, 2, 0}));  // where the template stands
        Frames(op.frames - 1);
        EXPECT_EQ(Copies(op.clip), 1);
        Frames(1);
        EXPECT_EQ(Copies(op.clip), 0);
    }
    EXPECT_EQ(device().playingCount(), 0);
}

// Nothing is merged or dropped: more copies than the device has audible voices all last
// their full length, and each one was a separate play.
TEST_F(SoundsManagerTest, ManyHitsInOneFrameMakeAsManyCopiesEachLastingItsClip) {
    BuildAudio(false);
    const size_t routines = scene->routines().count();
    for (int i = 0; i < 50; ++i) sounds().PlayBallHitSound();
    EXPECT_EQ(Copies("s5"), 50);
    EXPECT_EQ(scene->routines().count(), routines);  // the copies wait in the manager's queue
    EXPECT_EQ(device().PlaysOf("s5"), 50);
    EXPECT_EQ(device().audibleCount(), 32);
    Frames(35);
    EXPECT_EQ(Copies("s5"), 50);
    EXPECT_EQ(device().playingCount(), 50);
    Frames(1);
    EXPECT_EQ(Copies(), 0);
}

TEST_F(SoundsManagerTest, AnEmptyEntryLeavesNoCopyAndAShortTableNothingAtAll) {
    BuildAudio(false);
    sounds().Play(nullptr);
    EXPECT_EQ(Copies(""), 1);  // named "_AudioSource", it goes at the end of the frame
    Frames(1);
    EXPECT_EQ(Copies(), 0);
    sounds().gameSounds.resize(3);
    sounds().PlayBallHitSound();
    sounds().PlayConsumableSound();
    EXPECT_EQ(Copies(), 0);
    EXPECT_EQ(device().playsStarted(), 0);
}

TEST_F(SoundsManagerTest, TheSwitchIsForcedOntoTheMasterVolumeEveryFrameAndSoundsStillRun) {
    BuildAudio(false);
    Frames(1);
    EXPECT_FLOAT_EQ(device().masterVolume(), 1.f);
    SoundsManager::audioEnabled = false;
    engine::Audio::masterVolume(0.7f);
    Frames(1);
    EXPECT_FLOAT_EQ(device().masterVolume(), 0.f);
    sounds().BallSpawnSound();
    EXPECT_EQ(Copies("s3"), 1);
    Frames(23);
    EXPECT_EQ(Copies("s3"), 1);  // silent, but as long as its clip
    Frames(1);
    EXPECT_EQ(Copies("s3"), 0);
    SoundsManager::audioEnabled = true;
    Frames(1);
    EXPECT_FLOAT_EQ(device().masterVolume(), 1.f);
}

}  // namespace
