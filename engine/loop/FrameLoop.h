// The frame loop: one call of RunFrame is one frame, in this order:
//   1 input and time, then the UI's buttons   2 physics step, then its contacts and triggers
//   3 first frames, then every Update   4 routines waiting for the next frame or for seconds
//   5 every LateUpdate   6 drawing: cameras, then canvases   7 routines waiting for the end of
//   the frame   8 deferred destruction and reload; the preference store commits the frame's writes
#pragma once

#include <functional>

#include "engine/base/Vector.h"

namespace engine {

class Backend;
class Painter;
struct InputState;
class Scene;

class FrameLoop {
public:
    FrameLoop(Backend& backend, Scene& scene);
    ~FrameLoop();
    FrameLoop(const FrameLoop&) = delete;

    // Runs one frame. Returns false once the player has closed the window.
    bool RunFrame();

    // Called after the scene is drawn and before the frame is shown (screenshots, overlays).
    std::function<void(Painter&)> afterDraw;
    // Called at the very end of every frame (demo drivers, recorders).
    std::function<void()> afterFrame;
    // While the window is in the background the game does not advance; this draws the overlay
    // that says so over the still picture.
    bool pauseWhenFocusLost = true;
    std::function<void(Painter&)> drawPaused;

private:
    bool PausedFrame(const InputState& input);
    bool ModalFrame(const InputState& input);
    void DrawGame(Painter& painter);

    Backend& backend_;
    Scene& scene_;
    // The last pointer position the backend gave, and what the game was shown of it above a
    // banner strip.
    Vector rawPointer_;
    Vector mappedPointer_;
    bool pointerMapped_ = false;
};

}  // namespace engine
