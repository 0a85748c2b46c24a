/*
 * Turns queued events into the input of each frame. The public calls build events for Queue; Apply
 * then sorts what is pending, moves a cursor past the events that are due and lets ApplyOne act on
 * them. Pointer position, held, focus, quit and screen size persist in members between frames,
 * while press flags, wheel and frame time start afresh at each Apply.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <cstddef>

namespace engine {

// Appending keeps loading linear for a script in frame order; one stable sort before the next
// frame puts any other order right in n log n, keeping the queue order within a frame.
void InputScript::Queue(Event e) {
    // Only pending events count, since applied ones are not read again. With 5 and 9 pending,
    // queueing 7 clears the flag, while another 9 leaves it alone.
    if (events_.size() > next_ && e.frame < events_.back().frame) sorted_ = false;
    lastFrame_ = std::max(lastFrame_, e.frame);
    events_.push_back(e);
}

void InputScript::SortPending() {
    if (sorted_) return;
    // Events already applied stay in front of next_; a late event still goes after them.
    std::stable_sort(events_.begin() + static_cast<ptrdiff_t>(next_), events_.end(),
                     [](const Event& a, const Event& b) { return a.frame < b.frame; });
    sorted_ = true;
}

void InputScript::Pointer(uint64_t frame, PointerAction action, float x, float y) {
    Queue({frame, Kind::Pointer, action, Key::Count, false, 0, {x, y}, 0});
}

void InputScript::Tap(uint64_t frame, float x, float y) {
    Pointer(frame, PointerAction::Down, x, y);
    Pointer(frame + 1, PointerAction::Up, x, y);
}

void InputScript::KeyPress(uint64_t frame, Key key) {
    Queue({frame, Kind::Key, PointerAction::Move, key, false, 0, {}, 0});
}

void InputScript::Wheel(uint64_t frame, int notches) {
    Queue({frame, Kind::Wheel, PointerAction::Move, Key::Count, false, notches, {}, 0});
}

void InputScript::Quit(uint64_t frame) {
    Queue({frame, Kind::Quit, PointerAction::Move, Key::Count, true, 0, {}, 0});
}

void InputScript::Focus(uint64_t frame, bool lost) {
    Queue({frame, Kind::Focus, PointerAction::Move, Key::Count, lost, 0, {}, 0});
}

void InputScript::FrameTime(uint64_t frame, double seconds) {
    Queue({frame, Kind::FrameTime, PointerAction::Move, Key::Count, false, 0, {}, seconds});
}

void InputScript::ScreenSize(uint64_t frame, int width, int height) {
    // The size travels in the event's position as floats, exact for whole numbers up to 16777216;
    // Apply casts it back to int.
    Vector size{static_cast<float>(width), static_cast<float>(height)};
    Queue({frame, Kind::Screen, PointerAction::Move, Key::Count, false, 0, size, 0});
}

void InputScript::Apply(uint64_t frame, InputState& state) {
    state.pointerDown = state.pointerUp = false;
    std::fill(std::begin(state.keysDown), std::end(state.keysDown), false);
    state.wheel = 0;
    // Without this, a frame that has no time of its own would report the previous one's.
    frameTime_.reset();
    SortPending();
    // A cursor instead of erasing: a long recorded game stays linear to play back.
    while (next_ < events_.size() && events_[next_].frame <= frame)
        ApplyOne(events_[next_++], state);
    // Copied after the loop, so these show where the last due event left things: a down and an up
    // applied together set both flags but end with held false.
    state.pointerHeld = held_;
    state.pointerPosition = position_;
    state.focusLost = focusLost_;
    state.quit = quit_;
    if (screen_) {
        state.screenWidth = static_cast<int>(screen_->x);
        state.screenHeight = static_cast<int>(screen_->y);
    }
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
            // Nothing resets this, so each later Apply reports quit as well.
            quit_ = true;
            break;
        case Kind::Focus:
            focusLost_ = e.flag;
            break;
        case Kind::FrameTime:
            // When several times fall due in one Apply, the last one wins.
            frameTime_ = e.seconds;
            break;
        case Kind::Screen:
            screen_ = e.position;
            break;
    }
}

void InputScript::ApplyPointer(const Event& e, InputState& state) {
    // The position is taken before the action is judged, so a down while already held still moves
    // the pointer.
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
