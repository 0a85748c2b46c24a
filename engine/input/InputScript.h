// Scripted input for runs without a window: pointer and key events queued by frame number,
// turned into each frame's InputState with the same down/held/up rules as a real pointer.
//
// Frame numbers count PollInput calls from 0. An event queued for a frame already polled
// fires at the next poll. Pointer positions are in the game's pointer space: viewport pixels,
// y measured from the bottom.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/input/Input.h"

namespace engine {

enum class PointerAction : uint8_t { Down, Move, Up };

class InputScript {
public:
    void Pointer(uint64_t frame, PointerAction action, float x, float y);
    // Down at `frame`, up at the next one.
    void Tap(uint64_t frame, float x, float y);
    void KeyPress(uint64_t frame, Key key);
    // Notches of the mouse wheel, added up within a frame.
    void Wheel(uint64_t frame, int notches);
    void Quit(uint64_t frame);
    void Focus(uint64_t frame, bool lost);

    // Fills `state` for `frame`: per-frame flags cleared, then the events due applied in the
    // order they were queued. A down while held and an up while released are ignored.
    void Apply(uint64_t frame, InputState& state);
    bool pending() const { return next_ < events_.size(); }

private:
    enum class Kind : uint8_t { Pointer, Key, Wheel, Quit, Focus };
    struct Event {
        uint64_t frame;
        Kind kind;
        PointerAction action;
        Key key;
        bool flag;
        int notches;
        Vector position;
    };
    void Queue(Event e);
    void ApplyOne(const Event& e, InputState& state);
    void ApplyPointer(const Event& e, InputState& state);

    std::vector<Event> events_;  // sorted by frame, queue order kept within a frame
    size_t next_ = 0;            // the first event not yet applied
    Vector position_;
    bool held_ = false;
    bool focusLost_ = false;
    bool quit_ = false;
};

}  // namespace engine
