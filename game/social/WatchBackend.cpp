#include "game/social/WatchBackend.h"

#include "engine/loop/InsetPainter.h"
#include "engine/ui/Overlay.h"
#include "game/social/Watch.h"

WatchBackend::WatchBackend(engine::Backend& inner) : inner_(inner) {
    Watch::Get().SetRecording(true);
}

WatchBackend::~WatchBackend() {
    Watch::Get().SetRecording(false);
}

// What the frame loop does next with this input: a paused frame in the background, a held one
// under a modal overlay, else a frame of the game.
bool WatchBackend::GameFrameAhead(const engine::InputState& state) const {
    return !state.focusLost && !engine::Overlays::AnyModal();
}

void WatchBackend::PollInput(engine::InputState& state) {
    inner_.PollInput(state);
    Watch& watch = Watch::Get();
    gameFrame_ = GameFrameAhead(state);
    if (!watch.replaying()) {
        strip_.Hide();
        polled_ = state;
        return;
    }
    strip_.Show();
    if (strip_.Leaves(state)) watch.Stop();
    if (!gameFrame_) return;
    engine::InputState real = state;
    if (const GameTape::Frame* frame = watch.NextFrame()) {
        state = frame->input;
        tapeSeconds_ = frame->seconds;
        heldAtEnd_ = 0;
    } else {
        // Played out: the last picture stays a moment, the game no longer touched.
        state = engine::InputState{};
        state.screenWidth = real.screenWidth;
        state.screenHeight = real.screenHeight;
        tapeSeconds_ = -1;
    }
    state.quit = real.quit;
    state.focusLost = real.focusLost;
}

double WatchBackend::FrameSeconds() {
    double real = inner_.FrameSeconds();
    Watch& watch = Watch::Get();
    if (!gameFrame_) return real;
    if (watch.replaying()) {
        if (tapeSeconds_ >= 0) return tapeSeconds_;
        heldAtEnd_ += real;
        if (heldAtEnd_ >= kEndHoldSeconds) watch.Stop();
        return real;
    }
    engine::InputState seen = polled_;
    // The game lies above a banner's strip and sees the pointer there (as the frame loop maps it).
    if (int strip = engine::Overlays::ReservedBottom(); strip > 0)
        seen.pointerPosition = engine::InsetPainter::ToGame(seen.pointerPosition, seen.screenWidth,
                                                            seen.screenHeight, strip);
    watch.GameFrame(seen, real);
    return real;
}

void WatchBackend::Pace(int targetFrameRate) {
    strip_.progress = Watch::Get().progress();
    inner_.Pace(targetFrameRate);
}
