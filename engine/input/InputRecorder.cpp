#include "engine/input/InputRecorder.h"

#include "engine/base/Log.h"
#include "engine/base/StrictNumber.h"
#include "engine/input/InputScriptLines.h"

namespace engine {

InputRecorder::InputRecorder(Backend& inner, const std::string& path, uint64_t seed,
                             std::vector<ScriptSaveValue> startingSave,
                             std::optional<int64_t> clock)
    : inner_(inner),
      out_(path, std::ios::trunc | std::ios::binary),
      seed_(seed),
      startingSave_(std::move(startingSave)),
      clock_(clock) {}

void InputRecorder::PollInput(InputState& state) {
    inner_.PollInput(state);
    if (!headerWritten_ && out_) WriteHeader(state);
    if (Room()) {
        if (state.screenWidth != screenWidth_ || state.screenHeight != screenHeight_) {
            out_ << frame_ << " screen " << state.screenWidth << ' ' << state.screenHeight << '\n';
            screenWidth_ = state.screenWidth;
            screenHeight_ = state.screenHeight;
        }
        if (state.focusLost != focusLost_)
            out_ << frame_ << " focus " << (state.focusLost ? "lost" : "back") << '\n';
        focusLost_ = state.focusLost;
        WritePointer(state);
        for (int k = 0; k < static_cast<int>(Key::Count); ++k)
            if (state.keysDown[k])
                out_ << frame_ << " key " << KeyName(static_cast<Key>(k)) << '\n';
        if (state.wheel != 0) out_ << frame_ << " wheel " << state.wheel << '\n';
        if (state.quit) out_ << frame_ << " quit\n";
        out_.flush();  // a crash keeps the script up to the crash
    }
    ++frame_;
}

// Every frame asks once, after its poll, so the time belongs to the frame just polled.
double InputRecorder::FrameSeconds() {
    double seconds = inner_.FrameSeconds();
    if (Room()) {
        out_ << (frame_ > 0 ? frame_ - 1 : 0) << " dt " << ExactText(seconds) << '\n';
        out_.flush();
    }
    return seconds;
}

void InputRecorder::WriteHeader(const InputState& state) {
    out_ << "zintra-input " << kInputScriptVersion << '\n'
         << "# recorded in a window; replay with zintra --headless --input <file>\n"
         << "seed " << seed_ << '\n';
    if (clock_) out_ << "clock " << *clock_ << '\n';
    for (const ScriptSaveValue& value : startingSave_) {
        if (value.key.empty()) continue;  // no word to write it as; the game uses none
        out_ << "save " << (value.number ? "int " : "text ") << EscapeScriptWord(value.key);
        if (value.number)
            out_ << ' ' << *value.number;
        else if (!value.text.empty())
            out_ << ' ' << EscapeScriptWord(value.text);
        out_ << '\n';
    }
    out_ << "screen " << state.screenWidth << ' ' << state.screenHeight << '\n';
    screenWidth_ = state.screenWidth;
    screenHeight_ = state.screenHeight;
    headerWritten_ = true;
}

// Only the frame's end state reaches the game, so that is what is written; a release and a
// new press in one frame are written in that order, so the replay ends the frame held too.
void InputRecorder::WritePointer(const InputState& state) {
    Vector at = state.pointerPosition;
    bool upFirst = state.pointerDown && state.pointerUp && state.pointerHeld;
    if (upFirst) Pointer("up", at);
    if (state.pointerDown) Pointer("down", at);
    if (state.pointerUp && !upFirst) Pointer("up", at);
    if (!(at == last_)) Pointer("move", at);
}

void InputRecorder::Pointer(const char* verb, Vector at) {
    out_ << frame_ << ' ' << verb << ' ' << ExactText(at.x) << ' ' << ExactText(at.y) << '\n';
    last_ = at;
}

bool InputRecorder::Room() {
    if (!out_ || !headerWritten_) return false;
    // A line is far shorter than this margin, so the file stays loadable.
    if (static_cast<size_t>(out_.tellp()) + 256 < ScriptLimits{}.maxBytes) return true;
    Log::Write("The recording has reached the longest script a replay loads; it stops here.");
    out_.close();
    return false;
}

}  // namespace engine
