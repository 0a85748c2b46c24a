// Something drawn over the whole game by a platform package: an advert, a system dialog. A
// modal overlay takes all input and holds the game still (no game time passes, nothing updates)
// until it goes; one can also keep a strip along the bottom of the screen, and the game is then
// drawn, and touched, in the smaller area above it. Overlays live on the frame thread.
#pragma once

#include "engine/input/Input.h"
#include "engine/render/Painter.h"

namespace engine {

class Overlay {
public:
    virtual ~Overlay() = default;
    // Higher layers draw over lower ones and take the input first.
    virtual int layer() const = 0;
    virtual bool modal() const = 0;
    // Pixels along the bottom edge kept for this overlay.
    virtual int reservedBottom() const { return 0; }
    // Once a frame with the frame's real seconds. `input` is the frame's input for the top
    // modal overlay; the others get an idle input.
    virtual void Tick(const InputState& input, float realSeconds) = 0;
    // Over the game, in the whole viewport.
    virtual void Draw(Painter& painter) = 0;
};

class Overlays {
public:
    static void Add(Overlay& overlay);
    static void Remove(Overlay& overlay);
    static bool AnyModal();
    static int ReservedBottom();
    static void Tick(const InputState& input, float realSeconds);
    static void Draw(Painter& painter);
};

}  // namespace engine
