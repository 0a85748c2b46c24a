#include "engine/input/InputRecorder.h"

#include <cmath>

#include "engine/input/InputScriptFile.h"

namespace engine {

InputRecorder::InputRecorder(Backend& inner, const std::string& path, uint64_t seed)
    : inner_(inner), out_(path, std::ios::trunc), seed_(seed) {}

void InputRecorder::PollInput(InputState& state) {
    inner_.PollInput(state);
    if (out_ && !headerWritten_) {
        out_ << "# recorded in a window; replay with zintra --headless --input <file>\n"
             << "seed " << seed_ << "\nscreen " << state.screenWidth << ' ' << state.screenHeight
             << '\n';
        headerWritten_ = true;
    }
    if (out_) {
        Vector at = state.pointerPosition;
        if (state.pointerDown)
            Pointer("down", at);
        else if (state.pointerHeld && (at - last_).Magnitude() >= 0.5f)
            Pointer("move", at);
        if (state.pointerUp) Pointer("up", at);
        for (int k = 0; k < static_cast<int>(Key::Count); ++k)
            if (state.keysDown[k])
                out_ << frame_ << " key " << KeyName(static_cast<Key>(k)) << '\n';
        if (state.wheel != 0) out_ << frame_ << " wheel " << state.wheel << '\n';
        if (state.quit) out_ << frame_ << " quit\n";
        out_.flush();  // a crash keeps the script up to the crash
    }
    ++frame_;
}

void InputRecorder::Pointer(const char* verb, Vector at) {
    out_ << frame_ << ' ' << verb << ' ' << std::lround(at.x) << ' ' << std::lround(at.y) << '\n';
    last_ = at;
}

}  // namespace engine
