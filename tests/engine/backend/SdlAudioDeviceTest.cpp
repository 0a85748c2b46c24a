// The mixer device on whatever audio driver the run has (the dummy one in the test runs,
// which plays in real time): voices end on their own, channels are stolen, volumes applied.

#include "engine/backend/sdl/SdlAudioDevice.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/audio/AudioTestClips.h"

namespace {

using audio_test::Clip;
using engine::SdlAudioDevice;
using engine::VoiceId;

// The dummy driver unless the run chose one: these tests are about voices, not speakers.
#define OPEN_OR_SKIP(var, channels)                       \
    setenv("SDL_AUDIODRIVER", "dummy", 0);                \
    std::string openError;                                \
    auto var = SdlAudioDevice::Open(openError, channels); \
    if (!var) GTEST_SKIP() << "no sound device: " << openError;

// Plays silent clips through the SDL mixer device and checks which voices count as playing, which
// are audible and what volume reaches the mixer. A voice can be playing without being audible: it
// has no channel but still lasts as long as its clip. Time here is real time, so the tests poll or
// sleep instead of stepping frames. Each test opens its own device first and is skipped if none
// opens; the device closes when its pointer goes, which the next test needs because only one can
// be open.
TEST(SdlAudioDeviceTest, AShortClipEndsOnItsOwn) {
    OPEN_OR_SKIP(device, 32);
    EXPECT_EQ(device->channelCount(), 32);
    VoiceId v = device->Play(Clip("tick", 0.1, 22050), 1, false);
    ASSERT_NE(v, 0u);
    EXPECT_TRUE(device->IsPlaying(v));
    auto start = std::chrono::steady_clock::now();
    // The deadline turns a voice that does not end into a failure instead of a hang; the clip
    // itself lasts only 0.1 s.
    while (device->IsPlaying(v) &&
           std::chrono::steady_clock::now() - start < std::chrono::seconds(3))
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_FALSE(device->IsPlaying(v));
    EXPECT_EQ(device->playingCount(), 0);
}

TEST(SdlAudioDeviceTest, FullChannelsGiveWayOldestNonLoopingFirst) {
    OPEN_OR_SKIP(device, 3);
    // Clips of 5 s outlast the test, so a voice loses its channel or stops only through the calls
    // made here. The loop is the oldest voice, yet the fourth Play takes the channel of "first",
    // the oldest that does not loop.
    VoiceId loop = device->Play(Clip("loop", 5), 1, true);
    VoiceId first = device->Play(Clip("first", 5), 1, false);
    VoiceId second = device->Play(Clip("second", 5), 1, false);
    VoiceId third = device->Play(Clip("third", 5), 1, false);
    EXPECT_TRUE(device->IsAudible(loop));
    EXPECT_FALSE(device->IsAudible(first));
    EXPECT_TRUE(device->IsPlaying(first));  // silently, to the end of its clip
    EXPECT_TRUE(device->IsAudible(second));
    EXPECT_TRUE(device->IsAudible(third));
    EXPECT_EQ(device->playingCount(), 4);
    device->Stop(first);
    EXPECT_FALSE(device->IsPlaying(first));

    // Freeing two channels lets two more loops in, so all three are held by loops. A one-shot then
    // runs silently, while a further loop is refused with 0.
    device->Stop(second);
    device->Stop(third);
    device->Play(Clip("loop2", 5), 1, true);
    device->Play(Clip("loop3", 5), 1, true);
    VoiceId late = device->Play(Clip("late", 1), 1, false);  // loops are never cut off
    EXPECT_TRUE(device->IsPlaying(late));
    EXPECT_FALSE(device->IsAudible(late));
    EXPECT_EQ(device->Play(Clip("loop4", 1), 1, true), 0u);
}

TEST(SdlAudioDeviceTest, ACopyOfAClipStartedMomentsAgoPlaysSilentlyForItsLength) {
    OPEN_OR_SKIP(device, 8);
    auto hit = Clip("hit", 0.2);
    VoiceId first = device->Play(hit, 1, false);
    VoiceId copies[5];
    // Seven channels are still free, so the copies are silent because the same clip has only just
    // started, not for want of room.
    for (VoiceId& v : copies) v = device->Play(hit, 1, false);
    EXPECT_TRUE(device->IsAudible(first));
    for (VoiceId v : copies) {
        EXPECT_TRUE(device->IsPlaying(v));
        EXPECT_FALSE(device->IsAudible(v));
    }
    EXPECT_EQ(device->playingCount(), 6);
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    EXPECT_TRUE(device->IsAudible(device->Play(hit, 1, false)));  // later: a voice of its own
    // Together with the 60 ms before, this is well past the 0.2 s the silent copies last.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    for (VoiceId v : copies) EXPECT_FALSE(device->IsPlaying(v));
}

TEST(SdlAudioDeviceTest, VoiceVolumeTimesMasterReachesTheMixer) {
    OPEN_OR_SKIP(device, 8);
    VoiceId v = device->Play(Clip("music", 5), 0.5f, true);
    // SDL_mixer volumes run from 0 to 128: 0.5 x 1 x 128 = 64, then 32 with the master at 0.5,
    // then 64 again with the voice at 1. A stopped voice reports -1.
    EXPECT_EQ(device->MixerVolumeOf(v), 64);
    device->SetMasterVolume(0.5f);
    EXPECT_EQ(device->MixerVolumeOf(v), 32);
    device->SetVolume(v, 1);
    EXPECT_EQ(device->MixerVolumeOf(v), 64);
    device->Stop(v);
    EXPECT_FALSE(device->IsPlaying(v));
    EXPECT_EQ(device->MixerVolumeOf(v), -1);
}

TEST(SdlAudioDeviceTest, TheSameClipIsConvertedOnceAndAFreedClipIsSafe) {
    OPEN_OR_SKIP(device, 8);
    auto clip = Clip("hit", 0.5, 11025);  // resampled to the output rate
    VoiceId a = device->Play(clip, 1, false);
    VoiceId b = device->Play(clip, 1, false);
    EXPECT_NE(a, b);
    EXPECT_TRUE(device->IsPlaying(a));
    EXPECT_TRUE(device->IsPlaying(b));
    clip.reset();  // the device keeps what it plays alive
    VoiceId c = device->Play(Clip("other", 0.5), 1, false);
    EXPECT_TRUE(device->IsPlaying(a));
    EXPECT_TRUE(device->IsPlaying(c));
    EXPECT_EQ(device->Play(nullptr, 1, false), 0u);
}

TEST(SdlAudioDeviceTest, OnlyOneDeviceOpensAtATime) {
    OPEN_OR_SKIP(device, 8);
    std::string error;
    EXPECT_EQ(SdlAudioDevice::Open(error), nullptr);
    EXPECT_FALSE(error.empty());
    // The first device must be closed before another Open can succeed.
    device.reset();
    auto again = SdlAudioDevice::Open(error);
    EXPECT_NE(again, nullptr) << error;
}

}  // namespace
