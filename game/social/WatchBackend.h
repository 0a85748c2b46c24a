// Sits between the frame loop and the real backend: records each frame the game sees for Watch,
// and while a replay plays feeds the game the tape's input and frame times instead of the real
// ones. The real input still decides whether the window closes or is in the background, and its
// Escape, or a click on the replay strip's LEAVE, leaves the replay at any moment.
#pragma once

#include "engine/backend/Backend.h"
#include "game/social/ReplayStrip.h"

class WatchBackend : public engine::Backend {
public:
    explicit WatchBackend(engine::Backend& inner);
    ~WatchBackend() override;

    void PollInput(engine::InputState& state) override;
    double FrameSeconds() override;
    engine::Painter* BeginPaint() override { return inner_.BeginPaint(); }
    void EndPaint() override { inner_.EndPaint(); }
    void Pace(int targetFrameRate) override;
    engine::AudioDevice& audio() override { return inner_.audio(); }
    bool SaveScreenshot(const std::string& path) override { return inner_.SaveScreenshot(path); }

    // Real seconds the end of a replay stays on screen before the player's game comes back.
    static constexpr double kEndHoldSeconds = 1.5;

private:
    bool GameFrameAhead(const engine::InputState& state) const;

    engine::Backend& inner_;
    ReplayStrip strip_;
    engine::InputState polled_;
    bool gameFrame_ = false;
    double tapeSeconds_ = 0;
    double heldAtEnd_ = 0;
    bool fast_ = false;  // a backend that does not pace: replays as fast as it runs
};
