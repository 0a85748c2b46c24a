// Input as the game reads it: the primary pointer (mouse or first touch), a few keys and the
// screen size. The backend fills one InputState per frame; the frame loop publishes it here.
#pragma once

#include <cstdint>

#include "engine/base/Vector.h"

namespace engine {

enum class Key : uint8_t {
    W,
    S,
    M,
    Escape,
    F11,
    Space,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Left,
    Right,
    Enter,
    Count
};

struct InputState {
    bool pointerDown = false;  // went down this frame
    bool pointerHeld = false;  // is down now
    bool pointerUp = false;    // went up this frame
    Vector pointerPosition;    // pixels, y measured from the bottom of the screen
    bool keysDown[static_cast<int>(Key::Count)] = {};  // went down this frame
    int wheel = 0;  // mouse-wheel notches this frame: positive away from the user, negative towards
    bool quit = false;       // the window was closed
    bool focusLost = false;  // the window is in the background
    int screenWidth = 540;
    int screenHeight = 960;
};

class Input {
public:
    static bool pointerDown() { return state_.pointerDown; }
    static bool pointerHeld() { return state_.pointerHeld; }
    static bool pointerUp() { return state_.pointerUp; }
    static Vector pointerPosition() { return state_.pointerPosition; }
    static bool GetKeyDown(Key k) { return state_.keysDown[static_cast<int>(k)]; }
    static int wheel() { return state_.wheel; }
    // Only the first touch drives the game; the phone builds switch multi-touch off.
    static inline bool multiTouchEnabled = false;

    static const InputState& state() { return state_; }
    static void Publish(const InputState& s) { state_ = s; }

private:
    static inline InputState state_;
};

struct Screen {
    static int width() { return Input::state().screenWidth; }
    static int height() { return Input::state().screenHeight; }
};

}  // namespace engine
