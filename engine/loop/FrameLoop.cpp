#include "engine/loop/FrameLoop.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/backend/Backend.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/UI.h"

namespace engine {

FrameLoop::FrameLoop(Backend& backend, Scene& scene) : backend_(backend), scene_(scene) {
    Audio::SetDevice(&backend_.audio());
}

FrameLoop::~FrameLoop() {
    Audio::SetDevice(nullptr);
}

bool FrameLoop::RunFrame() {
    // Held state and position carry over; what happened "this frame" starts afresh.
    InputState input = Input::state();
    input.pointerDown = input.pointerUp = false;
    for (bool& k : input.keysDown) k = false;
    input.wheel = 0;
    backend_.PollInput(input);
    Input::Publish(input);
    if (input.focusLost && pauseWhenFocusLost) return PausedFrame(input);
    Time::Advance(backend_.FrameSeconds());
    backend_.audio().Advance(Time::unscaledDeltaTime);
    UI::HandleInput(scene_);

    scene_.physics().Step(Time::deltaTime);
    scene_.physics().DispatchEvents();

    scene_.RunFirstFramesAndUpdates();
    scene_.routines().RunFrameWaits();
    scene_.RunLateUpdates();

    if (Painter* painter = backend_.BeginPaint()) {
        scene_.render().Draw(*painter);
        UI::Draw(scene_, *painter);
        if (afterDraw) afterDraw(*painter);
        backend_.EndPaint();
    }

    scene_.routines().RunEndOfFrameWaits();
    scene_.EndFrame();
    Prefs::EndFrame();
    if (afterFrame) afterFrame();

    backend_.Pace(Time::targetFrameRate);
    return !input.quit;
}

// In the background the game holds still: no time passes for it, nothing moves, and the last
// picture stays up with the paused overlay on it. Its own time scale is left as it was.
bool FrameLoop::PausedFrame(const InputState& input) {
    backend_.FrameSeconds();  // so the first frame back does not count the time away
    if (Painter* painter = backend_.BeginPaint()) {
        scene_.render().Draw(*painter);
        UI::Draw(scene_, *painter);
        if (drawPaused) drawPaused(*painter);
        backend_.EndPaint();
    }
    Prefs::EndFrame();
    backend_.Pace(std::min(Time::targetFrameRate, 20));
    return !input.quit;
}

}  // namespace engine
