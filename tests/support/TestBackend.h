// A backend for unit tests: fixed frame time, input set by the test, no drawing, and an audio
// device that only counts what it was asked to play.
#pragma once

#include <functional>
#include <map>

#include "engine/backend/Backend.h"

namespace testing_support {

class CountingAudio : public engine::AudioDevice {
public:
    engine::VoiceId Play(std::shared_ptr<const engine::AudioClip> clip, float, bool) override {
        played.push_back(clip ? clip->name : "");
        return ++last_;
    }
    void Stop(engine::VoiceId) override {}
    bool IsPlaying(engine::VoiceId) const override { return false; }
    void SetVolume(engine::VoiceId, float) override {}
    void SetMasterVolume(float v) override { master_ = v; }
    float masterVolume() const override { return master_; }
    void Advance(float) override {}
    int playingCount() const override { return 0; }

    std::vector<std::string> played;

private:
    engine::VoiceId last_ = 0;
    float master_ = 1;
};

class TestBackend : public engine::Backend {
public:
    explicit TestBackend(double frameSeconds = 1.0 / 60) : frameSeconds_(frameSeconds) {}

    // Called at each poll with the frame's input state to fill in.
    std::function<void(engine::InputState&)> script;
    double frameSeconds_;
    CountingAudio audioDevice;

    void PollInput(engine::InputState& state) override {
        if (script) script(state);
    }
    double FrameSeconds() override { return frameSeconds_; }
    engine::Painter* BeginPaint() override { return nullptr; }
    void EndPaint() override {}
    void Pace(int) override {}
    engine::AudioDevice& audio() override { return audioDevice; }
    bool SaveScreenshot(const std::string&) override { return false; }
};

}  // namespace testing_support
