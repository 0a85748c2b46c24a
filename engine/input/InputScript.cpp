#include "engine/input/InputScript.h"

#include <algorithm>
#include <cstddef>

namespace engine {

void InputScript::Queue(Event e) {
    // Events already applied stay in front of next_; a late event still goes after them.
    auto after =
        std::upper_bound(events_.begin() + static_cast<ptrdiff_t>(next_), events_.end(), e.frame,
                         [](uint64_t f, const Event& other) { return f < other.frame; });
    events_.insert(after, e);
}

void InputScript::Pointer(uint64_t frame, PointerAction action, float x, float y) {
    Queue({frame, Kind::Pointer, action, Key::Count, false, 0, {x, y}});
}

void InputScript::Tap(uint64_t frame, float x, float y) {
    Pointer(frame, PointerAction::Down, x, y);
    Pointer(frame + 1, PointerAction::Up, x, y);
}

void InputScript::KeyPress(uint64_t frame, Key key) {
    Queue({frame, Kind::Key, PointerAction::Move, key, false, 0, {}});
}

void InputScript::Wheel(uint64_t frame, int notches) {
    Queue({frame, Kind::Wheel, PointerAction::Move, Key::Count, false, notches, {}});
}

void InputScript::Quit(uint64_t frame) {
    Queue({frame, Kind::Quit, PointerAction::Move, Key::Count, true, 0, {}});
}

void InputScript::Focus(uint64_t frame, bool lost) {
    Queue({frame, Kind::Focus, PointerAction::Move, Key::Count, lost, 0, {}});
}

void InputScript::Apply(uint64_t frame, InputState& state) {
    state.pointerDown = state.pointerUp = false;
    std::fill(std::begin(state.keysDown), std::end(state.keysDown), false);
    state.wheel = 0;
    // A cursor instead of erasing: a long recorded game stays linear to play back.
    while (next_ < events_.size() && events_[next_].frame <= frame)
        ApplyOne(events_[next_++], state);
    state.pointerHeld = held_;
    state.pointerPosition = position_;
    state.focusLost = focusLost_;
    state.quit = quit_;
}

void InputScript::ApplyOne(const Event& e, InputState& state) {
    switch (e.kind) {
        case Kind::Pointer:
            ApplyPointer(e, state);
            break;
        case Kind::Key:
            state.keysDown[static_cast<int>(e.key)] = true;
            break;
        case Kind::Wheel:
            state.wheel += e.notches;
            break;
        case Kind::Quit:
            quit_ = true;
            break;
        case Kind::Focus:
            focusLost_ = e.flag;
            break;
    }
}

void InputScript::ApplyPointer(const Event& e, InputState& state) {
    position_ = e.position;
    if (e.action == PointerAction::Down && !held_) {
        held_ = true;
        state.pointerDown = true;
    } else if (e.action == PointerAction::Up && held_) {
        held_ = false;
        state.pointerUp = true;
    }
}

}  // namespace engine
