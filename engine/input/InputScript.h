// Scripted input for runs without a window: pointer and key events queued by frame number,
// turned into each frame's InputState with the same down/held/up rules as a real pointer.
// A recorded game also carries what the window gave each frame besides events: its real frame
// time and the screen's size, so the replay sees exactly what the game in the window saw.
//
// Frame numbers count PollInput calls from 0. An event queued for a frame already polled
// fires at the next poll. Pointer positions are in the game's pointer space: viewport pixels,
// y measured from the bottom.
#pragma once

#include <cstdint>
#include <optional>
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
    // The real seconds that `frame` took (that frame only).
    void FrameTime(uint64_t frame, double seconds);
    // The screen is this size from `frame` on.
    void ScreenSize(uint64_t frame, int width, int height);

    // Fills `state` for `frame`: per-frame flags cleared, then the events due applied in the
    // order they were queued. A down while held and an up while released are ignored. The
    // screen size in `state` is set only once the script has given one.
    void Apply(uint64_t frame, InputState& state);
    bool pending() const { return next_ < events_.size(); }
    // The frame time given for the frame last applied, if any.
    std::optional<double> frameTime() const { return frameTime_; }
    // The largest frame any queued event is for (0 for an empty script).
    uint64_t lastFrame() const { return lastFrame_; }

private:
    enum class Kind : uint8_t { Pointer, Key, Wheel, Quit, Focus, FrameTime, Screen };
    struct Event {
        uint64_t frame;
        Kind kind;
        PointerAction action;
        Key key;
        bool flag;
        int notches;
        Vector position;  // the pointer's, or the screen's width and height
        double seconds;
    };
    void Queue(Event e);
    void SortPending();
    void ApplyOne(const Event& e, InputState& state);
    void ApplyPointer(const Event& e, InputState& state);

    std::vector<Event> events_;  // by frame from next_ on once sorted, queue order kept
    size_t next_ = 0;            // the first event not yet applied
    bool sorted_ = true;         // events_ from next_ on are in frame order
    uint64_t lastFrame_ = 0;
    Vector position_;
    bool held_ = false;
    bool focusLost_ = false;
    bool quit_ = false;
    std::optional<double> frameTime_;
    std::optional<Vector> screen_;
};

}  // namespace engine
