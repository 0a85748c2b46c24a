// The UI pass of a scene's canvases: buttons take the pointer at the start of the frame's
// updates, and the canvases draw over the world after the cameras. Game code reads the
// pointer queries to leave alone a tap that a button took.
#pragma once

namespace engine {

class Scene;
class Painter;
class Canvas;

class UI {
public:
    // Called by the frame loop after input is published, before physics and Updates. Presses,
    // releases and clicks happen here; click listeners run last, after the pass.
    static void HandleInput(Scene& scene);
    // Called by the frame loop after the cameras have drawn: every active canvas of the scene,
    // in sortingOrder, each walking its hierarchy depth first (children over parents).
    static void Draw(Scene& scene, Painter& painter);

    // The pointer is over an active button (pressable or not) of an active canvas.
    static bool pointerOverUI();
    // The pointer went down on such a button this frame: that tap is the button's.
    static bool pointerDownOnUI();
    // The press in progress (including the frame it is released) began on a button, so a drag
    // or a release that follows belongs to the UI too.
    static bool pressOnUI();

    // Canvases register while active.
    static void Add(Canvas& canvas);
    static void Remove(Canvas& canvas);
};

}  // namespace engine
