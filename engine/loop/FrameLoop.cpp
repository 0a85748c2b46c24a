#include "engine/loop/FrameLoop.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/backend/Backend.h"
#include "engine/loop/InsetPainter.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Overlay.h"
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
    // The backend reports only what changed, so it starts from the pointer position it gave:
    // one mapped for a banner strip would otherwise be mapped again every frame and run away.
    if (pointerMapped_ && input.pointerPosition == mappedPointer_)
        input.pointerPosition = rawPointer_;
    pointerMapped_ = false;
    input.pointerDown = input.pointerUp = false;
    for (bool& k : input.keysDown) k = false;
    input.wheel = 0;
    backend_.PollInput(input);
    if (input.focusLost && pauseWhenFocusLost) {
        Input::Publish(input);
        return PausedFrame(input);
    }
    if (Overlays::AnyModal()) return ModalFrame(input);
    // A strip kept for a banner: the game lies in the smaller area above it.
    if (int strip = Overlays::ReservedBottom(); strip > 0) {
        rawPointer_ = input.pointerPosition;
        input.pointerPosition = InsetPainter::ToGame(input.pointerPosition, input.screenWidth,
                                                     input.screenHeight, strip);
        mappedPointer_ = input.pointerPosition;
        pointerMapped_ = true;
    }
    Input::Publish(input);
    Time::Advance(backend_.FrameSeconds());
    backend_.audio().Advance(Time::unscaledDeltaTime);
    Overlays::Tick(input, Time::unscaledDeltaTime);  // none is modal: all get an idle input
    UI::HandleInput(scene_);

    scene_.physics().Step(Time::deltaTime);
    scene_.physics().DispatchEvents();

    scene_.RunFirstFramesAndUpdates();
    scene_.routines().RunFrameWaits();
    scene_.RunLateUpdates();

    if (Painter* painter = backend_.BeginPaint()) {
        DrawGame(*painter);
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
        DrawGame(*painter);
        if (drawPaused) drawPaused(*painter);
        backend_.EndPaint();
    }
    Prefs::EndFrame();
    backend_.Pace(std::min(Time::targetFrameRate, 20));
    return !input.quit;
}

// An advert or a dialog is up: it has all the input, and the game holds still behind it, as in
// the background, except that the overlay runs on real time. The game sees no press, so the tap
// that closes the overlay does not reach a button or the stopper.
bool FrameLoop::ModalFrame(const InputState& input) {
    InputState quiet = Input::state();
    quiet.pointerDown = quiet.pointerUp = false;
    for (bool& k : quiet.keysDown) k = false;
    quiet.quit = input.quit;
    Input::Publish(quiet);
    float real = static_cast<float>(std::min(backend_.FrameSeconds(), double(Time::maxDeltaTime)));
    Overlays::Tick(input, real);
    if (Painter* painter = backend_.BeginPaint()) {
        DrawGame(*painter);
        if (afterDraw) afterDraw(*painter);
        backend_.EndPaint();
    }
    Prefs::EndFrame();
    if (afterFrame) afterFrame();
    backend_.Pace(Time::targetFrameRate);
    return !input.quit;
}

void FrameLoop::DrawGame(Painter& painter) {
    if (int strip = Overlays::ReservedBottom(); strip > 0) {
        InsetPainter inset(painter, strip);
        scene_.render().Draw(inset);
        UI::Draw(scene_, inset);
    } else {
        scene_.render().Draw(painter);
        UI::Draw(scene_, painter);
    }
    Overlays::Draw(painter);
}

}  // namespace engine
