// Scripted input: the down/held/up rules a real pointer follows, frame by frame.

#include "engine/input/InputScript.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace engine;

// One frame's pointer as a short string: D down, H held, U up, '-' nothing.
std::string Flags(const InputState& s) {
    // The letters have a fixed order, so "DU" says that both happened in this frame, not which
    // came first. An H beside them tells that the pointer ended the frame pressed.
    std::string f;
    if (s.pointerDown) f += 'D';
    if (s.pointerHeld) f += 'H';
    if (s.pointerUp) f += 'U';
    return f.empty() ? "-" : f;
}

// The script function fills an empty queue, and the length of frames sets how many polls are made.
// Trailing entries such as "-" or "H" check that nothing more happens after the last event.
struct PointerCase {
    const char* name;
    std::function<void(InputScript&)> script;
    std::vector<std::string> frames;  // Flags() for frames 0, 1, 2, ...
};

class PointerRules : public ::testing::TestWithParam<PointerCase> {};

TEST_P(PointerRules, FramesSeeTheExpectedFlags) {
    InputScript script;
    GetParam().script(script);
    // The same state is passed to every poll, because held is carried from one frame to the next.
    InputState state;
    for (size_t frame = 0; frame < GetParam().frames.size(); ++frame) {
        script.Apply(frame, state);
        EXPECT_EQ(Flags(state), GetParam().frames[frame]) << "frame " << frame;
    }
}

// The closing lambda names each test after its case, so the names must be unique and made of
// letters and digits, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(
    InputScript, PointerRules,
    ::testing::Values(
        PointerCase{"Tap", [](InputScript& s) { s.Tap(1, 10, 20); }, {"-", "DH", "U", "-"}},
        PointerCase{"HoldThenRelease",
                    [](InputScript& s) {
                        // Frame 1 has no event and still expects "H": a press lasts until an up
                        // event comes.
                        s.Pointer(0, PointerAction::Down, 0, 0);
                        s.Pointer(2, PointerAction::Move, 5, 5);
                        s.Pointer(3, PointerAction::Up, 5, 5);
                    },
                    {"DH", "H", "H", "U", "-"}},
        PointerCase{"DownWhileHeldIsIgnored",
                    [](InputScript& s) {
                        s.Pointer(0, PointerAction::Down, 0, 0);
                        // The second down must not raise the D flag again, so frame 1 shows "H"
                        // and not "DH".
                        s.Pointer(1, PointerAction::Down, 0, 0);
                    },
                    {"DH", "H", "H"}},
        PointerCase{"UpWhileReleasedIsIgnored",
                    [](InputScript& s) { s.Pointer(1, PointerAction::Up, 0, 0); },
                    {"-", "-", "-"}},
        PointerCase{"DownAndUpInOneFrame",
                    [](InputScript& s) {
                        // The release comes last, so frame 1 ends with the pointer up and H is
                        // absent, yet both D and U are reported and a quick tap is not lost.
                        s.Pointer(1, PointerAction::Down, 0, 0);
                        s.Pointer(1, PointerAction::Up, 0, 0);
                    },
                    {"-", "DU", "-"}},
        PointerCase{"UpThenDownInOneFrameStaysHeld",
                    [](InputScript& s) {
                        s.Pointer(0, PointerAction::Down, 0, 0);
                        // The same two events as in the case above but in the other order: the
                        // press comes last, so frame 2 shows all three flags and the pointer
                        // remains held. This relies on events of one frame playing in the order
                        // they were queued.
                        s.Pointer(2, PointerAction::Up, 0, 0);
                        s.Pointer(2, PointerAction::Down, 0, 0);
                    },
                    {"DH", "H", "DHU", "H"}},
        PointerCase{"MoveAloneNeverPresses",
                    [](InputScript& s) { s.Pointer(0, PointerAction::Move, 3, 3); },
                    {"-", "-"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(InputScriptTest, PositionFollowsTheLastEventAndStays) {
    InputScript script;
    script.Pointer(0, PointerAction::Down, 10, 20);
    script.Pointer(0, PointerAction::Move, 30, 40);
    InputState state;
    script.Apply(0, state);
    EXPECT_EQ(state.pointerPosition, Vector(30, 40));
    // Nothing is queued for frame 1, so the position has to survive a poll without events.
    script.Apply(1, state);
    EXPECT_EQ(state.pointerPosition, Vector(30, 40));
}

TEST(InputScriptTest, KeysLastOneFrameWhileQuitAndFocusPersist) {
    InputScript script;
    script.KeyPress(1, Key::Escape);
    script.KeyPress(1, Key::Digit3);
    script.Focus(2, true);
    script.Quit(3);
    InputState state;
    std::vector<std::string> seen;
    for (uint64_t frame = 0; frame < 5; ++frame) {
        script.Apply(frame, state);
        std::string s;
        if (state.keysDown[int(Key::Escape)]) s += "Esc ";
        if (state.keysDown[int(Key::Digit3)]) s += "3 ";
        if (state.focusLost) s += "away ";
        if (state.quit) s += "quit";
        seen.push_back(s);
    }
    // One entry a frame, with the trailing spaces included. The keys show on frame 1 alone, while
    // focus loss from frame 2 and quit from frame 3 go on through frame 4.
    EXPECT_EQ(seen, (std::vector<std::string>{"", "Esc 3 ", "away ", "away quit", "away quit"}));
    // Lost focus ends only with an event that gives it back. It is queued after frame 4 was
    // polled, which works because frame 5 is still to come.
    script.Focus(5, false);
    script.Apply(5, state);
    EXPECT_FALSE(state.focusLost);
}

TEST(InputScriptTest, EventsForFramesAlreadyPolledFireAtTheNextPoll) {
    InputScript script;
    InputState state;
    script.Apply(0, state);
    script.Apply(1, state);
    // A tap is a press on the given frame and a release on the next, here frames 0 and 1, and both
    // have been polled already. They must wait for the next poll and not be dropped.
    script.Tap(0, 1, 1);
    EXPECT_TRUE(script.pending());
    script.Apply(2, state);
    // Both late events land in this poll, in order: a press and release in one frame.
    EXPECT_EQ(Flags(state), "DU");
    EXPECT_FALSE(script.pending());
}

}  // namespace
