// One frame's input as a line of text, so whole runs of frames can be compared and a
// difference shows where it is.
#pragma once

#include <sstream>
#include <string>

#include "engine/input/Input.h"

namespace testing_support {

inline std::string Describe(const engine::InputState& state) {
    std::ostringstream out;
    out.precision(9);  // every float bit shows
    out << (state.pointerDown ? "D" : "-") << (state.pointerHeld ? "H" : "-")
        << (state.pointerUp ? "U" : "-") << " @" << state.pointerPosition.x << ','
        << state.pointerPosition.y;
    for (int k = 0; k < static_cast<int>(engine::Key::Count); ++k)
        if (state.keysDown[k]) out << " key" << k;
    if (state.wheel) out << " wheel" << state.wheel;
    if (state.focusLost) out << " away";
    if (state.quit) out << " quit";
    out << " screen " << state.screenWidth << 'x' << state.screenHeight;
    return out.str();
}

}  // namespace testing_support
