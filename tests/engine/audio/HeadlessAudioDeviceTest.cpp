// The silent device's timing and voice limits, which every headless test of sound relies on.

#include "engine/audio/HeadlessAudioDevice.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioTestClips.h"

namespace {

using audio_test::Clip;
using engine::HeadlessAudioDevice;
using engine::VoiceId;

struct TimingCase {
    double clipSeconds;
    int sampleRate;
    int framesPerSecond;
};

class ClipTiming : public ::testing::TestWithParam<TimingCase> {};

// A clip of n frames' length sounds during exactly n frames of Advance, however the frame
// time sums up in floating point.
TEST_P(ClipTiming, PlaysExactlyItsLengthInFrameTime) {
    const TimingCase& c = GetParam();
    HeadlessAudioDevice device;
    auto clip = Clip("beep", c.clipSeconds, c.sampleRate);
    int frames = int(c.clipSeconds * c.framesPerSecond + 0.5);
    VoiceId v = device.Play(clip, 1, false);
    ASSERT_NE(v, 0u);
    for (int i = 0; i < frames - 1; ++i) {
        device.Advance(1.f / c.framesPerSecond);
        ASSERT_TRUE(device.IsPlaying(v)) << "stopped after frame " << i + 1 << " of " << frames;
    }
    device.Advance(1.f / c.framesPerSecond);
    EXPECT_FALSE(device.IsPlaying(v));
    EXPECT_EQ(device.playingCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Rates, ClipTiming,
                         ::testing::Values(TimingCase{0.5, 44100, 60}, TimingCase{1, 22050, 60},
                                           TimingCase{0.2, 44100, 50}, TimingCase{3, 48000, 30},
                                           TimingCase{0.1, 8000, 120}));

TEST(HeadlessAudioDeviceTest, LoopsUntilStoppedAndStopIsIdempotent) {
    HeadlessAudioDevice device;
    VoiceId music = device.Play(Clip("music", 0.25), 0.5f, true);
    for (int i = 0; i < 600; ++i) device.Advance(1.f / 60);
    EXPECT_TRUE(device.IsPlaying(music));
    device.Stop(music);
    EXPECT_FALSE(device.IsPlaying(music));
    device.Stop(music);
    device.Stop(0);
    EXPECT_EQ(device.playingCount(), 0);
}

// The oldest non-looping voice gives its place up but goes on silently to its clip's end.
TEST(HeadlessAudioDeviceTest, FullDeviceStealsTheOldestNonLoopingVoice) {
    HeadlessAudioDevice device(3);
    VoiceId loop = device.Play(Clip("loop", 1), 1, true);
    VoiceId first = device.Play(Clip("first", 0.5), 1, false);
    VoiceId second = device.Play(Clip("second", 1), 1, false);
    VoiceId third = device.Play(Clip("third", 1), 1, false);
    EXPECT_TRUE(device.IsAudible(loop));
    EXPECT_FALSE(device.IsAudible(first));
    EXPECT_TRUE(device.IsPlaying(first));
    EXPECT_TRUE(device.IsAudible(second));
    EXPECT_TRUE(device.IsAudible(third));
    EXPECT_EQ(device.playsStarted(), 4);
    EXPECT_EQ(device.playingCount(), 4);
    EXPECT_EQ(device.audibleCount(), 3);
    for (int i = 0; i < 30; ++i) device.Advance(1.f / 60);
    EXPECT_FALSE(device.IsPlaying(first));
    EXPECT_EQ(device.playingCount(), 3);
    EXPECT_EQ(device.audibleCount(), 3);

    HeadlessAudioDevice loopsOnly(2);
    loopsOnly.Play(Clip("a", 1), 1, true);
    loopsOnly.Play(Clip("b", 1), 1, true);
    VoiceId late = loopsOnly.Play(Clip("c", 1), 1, false);  // loops are never cut off
    EXPECT_TRUE(loopsOnly.IsPlaying(late));
    EXPECT_FALSE(loopsOnly.IsAudible(late));
    EXPECT_EQ(loopsOnly.Play(Clip("d", 1), 1, true), 0u);  // a silent loop would never end
}

// Voices stopped, ended or silenced before their turn are passed over: the next one to give
// way is still the oldest that is heard, and thousands of voices end each at their own time.
TEST(HeadlessAudioDeviceTest, TheOldestHeardVoiceGivesWayWhateverEndedBefore) {
    HeadlessAudioDevice device(3);
    VoiceId a = device.Play(Clip("a", 1), 1, false);
    VoiceId b = device.Play(Clip("b", 0.1), 1, false);
    VoiceId c = device.Play(Clip("c", 1), 1, false);
    device.Stop(a);
    for (int i = 0; i < 12; ++i) device.Advance(1.f / 60);  // b is over
    VoiceId d = device.Play(Clip("d", 1), 1, false);
    EXPECT_EQ(device.audibleCount(), 2);
    VoiceId e = device.Play(Clip("e", 1), 1, false);
    VoiceId f = device.Play(Clip("f", 1), 1, false);  // c, the oldest heard, gives way
    EXPECT_FALSE(device.IsPlaying(a));
    EXPECT_FALSE(device.IsPlaying(b));
    EXPECT_FALSE(device.IsAudible(c));
    EXPECT_TRUE(device.IsPlaying(c));
    for (VoiceId v : {d, e, f}) EXPECT_TRUE(device.IsAudible(v));

    HeadlessAudioDevice many(32);
    std::vector<VoiceId> voices;
    for (int i = 0; i < 3000; ++i)
        voices.push_back(many.Play(Clip("x", 0.01 * (1 + i % 50)), 1, false));
    for (int frame = 1; frame <= 30; ++frame) {
        many.Advance(1.f / 60);
        int expected = 0;
        for (int i = 0; i < 3000; ++i) expected += 0.01 * (1 + i % 50) > frame / 60.0 + 1e-9;
        ASSERT_EQ(many.playingCount(), expected) << "frame " << frame;
    }
}

TEST(HeadlessAudioDeviceTest, VolumesAreClampedAndEmptyClipsDoNotPlay) {
    HeadlessAudioDevice device;
    VoiceId v = device.Play(Clip("hit", 1), 2.f, false);
    EXPECT_FLOAT_EQ(device.VolumeOf(v), 1.f);
    device.SetVolume(v, -1.f);
    EXPECT_FLOAT_EQ(device.VolumeOf(v), 0.f);
    device.SetMasterVolume(3.f);
    EXPECT_FLOAT_EQ(device.masterVolume(), 1.f);
    EXPECT_EQ(device.Play(nullptr, 1, false), 0u);
    EXPECT_EQ(device.Play(Clip("empty", 0), 1, false), 0u);
    EXPECT_EQ(device.PlaysOf("hit"), 1);
    EXPECT_EQ(device.PlaysOf("empty"), 0);
}

}  // namespace
