// Input scripts as text: what each line means, the line endings a file may have, and every
// way a line or a whole file can be bad, refused with its line number before anything plays.
#include "engine/input/InputScriptFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/input/InputScriptLines.h"
#include "support/InputTrace.h"

namespace {

using engine::InputScript;
using engine::InputState;
using engine::Key;
using namespace std::string_literals;

// What the script gives frames 0..frames-1, one line a frame, with each frame's time.
std::string Trace(InputScript& script, uint64_t frames) {
    // One InputState goes through every frame, so the text also shows what carries over, such as a
    // held pointer or its last position. Two traces match only if the scripts agree on every
    // frame, not just on the frames with events.
    std::ostringstream out;
    InputState state;
    for (uint64_t frame = 0; frame < frames; ++frame) {
        script.Apply(frame, state);
        out << frame << ' ' << testing_support::Describe(state);
        // Most scripts give no frame time, so frameTime() is an optional that must be tested
        // before it is read. The " dt" part then appears only on frames that have their own time.
        if (script.frameTime()) out << " dt" << *script.frameTime();
        out << '\n';
    }
    return out.str();
}

// The script is written for a 270 by 480 screen and read for one of 540 by 960, so each coordinate
// doubles: "down 100 50" arrives as (200, 100). The trailing "# half size" has to be dropped, or
// it would count as extra words after the event.
TEST(InputScriptFileTest, EventsLandOnTheirFramesScaledToTheScreen) {
    InputScript script;
    std::string error;
    auto header = engine::ParseInputScript(
        "# a tap and a key\nseed 7\nscreen 270 480\n2 down 100 50  # half size\n3 move 110 50\n"
        "4 up 110 50\n4 key 3\n",
        script, 540, 960, error);
    // An ASSERT, because the lines below read through the header, which holds nothing when parsing
    // fails.
    ASSERT_TRUE(header) << error;
    EXPECT_TRUE(header->hasSeed);
    EXPECT_EQ(header->seed, 7u);
    // The text has no zintra-input line, and such a script counts as version 1.
    EXPECT_EQ(header->version, 1);

    InputState state;
    // The first event is on frame 2, so a poll at frame 1 has to leave the pointer alone.
    script.Apply(1, state);
    EXPECT_FALSE(state.pointerHeld);
    script.Apply(2, state);
    EXPECT_TRUE(state.pointerDown);
    EXPECT_FLOAT_EQ(state.pointerPosition.x, 200);
    EXPECT_FLOAT_EQ(state.pointerPosition.y, 100);
    script.Apply(3, state);
    EXPECT_TRUE(state.pointerHeld);
    // pointerDown is true only in the poll that takes the press. Frame 3 has just a move, so the
    // flag clears while pointerHeld stays.
    EXPECT_FALSE(state.pointerDown);
    EXPECT_FLOAT_EQ(state.pointerPosition.x, 220);
    script.Apply(4, state);
    EXPECT_TRUE(state.pointerUp);
    EXPECT_TRUE(state.keysDown[static_cast<int>(Key::Digit3)]);
    // A version 1 script leaves the screen to the backend that plays it.
    EXPECT_EQ(state.screenWidth, 540);
}

// A recording (version 2) plays its own screen and takes positions exactly as written.
TEST(InputScriptFileTest, ARecordingCarriesScreenFrameTimesFocusAndSave) {
    // The screen passed in is 540 by 960 while the recording says 270 by 480. A version 1 script
    // would be scaled by two here, so any scaling of this one shows up in the position check.
    InputScript script;
    std::string error;
    auto header = engine::ParseInputScript(
        "zintra-input 2\nseed 18446744073709551615\nclock 0\nsave int highScore -2147483648\n"
        "save text name%20%23one%25 caf%C3%A9\nsave text empty\nscreen 270 480\n"
        "0 dt 0.1\n1 down 0.1 33.333332\n1 dt 1e-05\n2 focus lost\n3 focus back\n"
        "3 screen 720 1280\n",
        script, 540, 960, error);
    ASSERT_TRUE(header) << error;
    EXPECT_EQ(header->version, 2);
    // The largest 64-bit value: a seed read through a signed integer or a double would not come
    // back the same.
    EXPECT_EQ(header->seed, UINT64_MAX);
    EXPECT_EQ(header->clock, 0);
    using Save = engine::ScriptSaveValue;
    // Entries keep the order of the file. An int entry has its number and an empty text, while a
    // text entry has no number. The escapes turn %20 into a space, %23 into '#' and %25 into '%',
    // and %C3%A9 gives the two UTF-8 bytes of one letter. A text entry with no value after its key
    // is valid and reads as an empty string.
    EXPECT_EQ(header->save, (std::vector<Save>{{"highScore", INT32_MIN, ""},
                                               {"name #one%", std::nullopt, "café"},
                                               {"empty", std::nullopt, ""}}));
    InputState state;
    script.Apply(0, state);
    EXPECT_EQ(script.frameTime(), 0.1);
    // The recording's own width reaches the state on the first poll, in place of the 540 passed to
    // the parser.
    EXPECT_EQ(state.screenWidth, 270);
    script.Apply(1, state);
    // Compared exactly and not with a tolerance, since a replay has to repeat the recorded floats
    // bit for bit.
    EXPECT_EQ(state.pointerPosition, engine::Vector(0.1f, 33.333332f));  // not scaled, not rounded
    EXPECT_EQ(script.frameTime(), 1e-05);
    script.Apply(2, state);
    EXPECT_TRUE(state.focusLost);
    EXPECT_FALSE(script.frameTime());  // a frame time is for its own frame only
    script.Apply(3, state);
    EXPECT_FALSE(state.focusLost);
    // A screen line with a frame number changes the size from that frame on, whereas the one
    // without a number sets the size at the start.
    EXPECT_EQ(state.screenHeight, 1280);
}

TEST(InputScriptFileTest, LineEndingsAndAByteOrderMarkReadTheSame) {
    // The text holds a blank line, a comment after an event and a last line without a line end, so
    // each of these is tried with each kind of ending.
    const std::string lf = "seed 3\n5 down 10 20\n6 move 11 20\n\n7 up 11 20 # gone\n8 key W";
    // Builds a variant of the same script: every '\n' becomes the given ending, and start goes in
    // front, which is where a byte order mark belongs.
    auto with = [&](const std::string& end, const std::string& start = "") {
        std::string text = start;
        for (char c : lf) text += c == '\n' ? end : std::string(1, c);
        return text;
    };
    InputScript expected;
    std::string error;
    ASSERT_TRUE(engine::ParseInputScript(lf, expected, 540, 960, error)) << error;
    // The last event is on frame 8, so ten frames (0 to 9) also cover the one after it, where the
    // key must be up again.
    std::string want = Trace(expected, 10);
    for (const std::string& text : {with("\r\n"), with("\r"), with("\n", "\xEF\xBB\xBF"),
                                    with("\r\n", "\xEF\xBB\xBF"), with("\r", "\xEF\xBB\xBF")}) {
        InputScript script;
        auto header = engine::ParseInputScript(text, script, 540, 960, error);
        ASSERT_TRUE(header) << error;
        EXPECT_EQ(header->seed, 3u);
        EXPECT_EQ(Trace(script, 10), want);
    }
    // Lines are still counted right: a CR-only file names its fourth line.
    InputScript script;
    EXPECT_FALSE(engine::ParseInputScript("seed 1\r\r5 key W\r5 jump\r", script, 540, 960, error));
    EXPECT_EQ(error, "line 4: unknown event 'jump'");
}

TEST(InputScriptFileTest, BadLinesAreNamed) {
    // The text is a std::string because one case has a zero byte in the middle, where a plain C
    // string would end. The error field holds only the start of the expected message, so a case
    // may leave out its tail.
    struct Case {
        std::string text;
        const char* error;
    };
    const std::vector<Case> cases = {
        {"x down 1 2\n", "line 1: expected a frame number from 0 to 1000000000, found 'x'"},
        {"\n5 key Q\n", "line 2: unknown key 'Q'"},
        {"5 down 1\n", "line 1: down needs x and y"},
        {"5 jump\n", "line 1: unknown event 'jump'"},
        {"seed\n", "line 1: seed needs a number"},
        {"screen 0 10\n", "line 1: screen: '0' is not a whole number from 1 to 16384"},
        // Numbers that used to wrap, overflow or poison the physics.
        {"-1 key W\n", "line 1: expected a frame number from 0 to 1000000000, found '-1'"},
        {"seed -1\n", "line 1: seed: '-1' is not a whole number from 0 to 18446744073709551615"},
        {"seed 18446744073709551616\n", "line 1: seed: '18446744073709551616' is not a whole"},
        {"5 down 1e38 96\n", "line 1: x: '1e38' is not a number from -100000 to 100000"},
        {"5 down 10 1e39\n", "line 1: y: '1e39' is not a number from -100000 to 100000"},
        {"5 move inf 96\n", "line 1: x: 'inf' is not a number"},
        {"5 move 3 nan\n", "line 1: y: 'nan' is not a number"},
        {"5 up -100001 0\n", "line 1: x: '-100001' is not a number"},
        // Words after the end of an event.
        {"5 key W extra\n", "line 1: unexpected 'extra' at the end of the line"},
        {"5 quit now\n", "line 1: unexpected 'now' at the end of the line"},
        {"5 down 1 2 3\n", "line 1: unexpected '3' at the end of the line"},
        {"seed 1 2\n", "line 1: unexpected '2' at the end of the line"},
        {"screen 540 960 60\n", "line 1: unexpected '60' at the end of the line"},
        // More of our own.
        {"99999999999 quit\n", "line 1: expected a frame number from 0 to 1000000000"},
        {"1.5 key W\n", "line 1: expected a frame number from 0 to 1000000000, found '1.5'"},
        {"+3 key W\n", "line 1: expected a frame number from 0 to 1000000000, found '+3'"},
        {"5\n", "line 1: the frame needs an event"},
        {"5 key\n", "line 1: key needs a key name"},
        {"5 key w\n", "line 1: unknown key 'w'"},
        {"5 down 0x10 3\n", "line 1: x: '0x10' is not a number"},
        {"5 down 1,5 3\n", "line 1: x: '1,5' is not a number"},
        {"screen 540\n", "line 1: screen needs a width and a height"},
        {"screen 99999 960\n", "line 1: screen: '99999' is not a whole number from 1 to 16384"},
        {"5 wheel\n", "line 1: wheel needs a number of notches"},
        {"5 wheel 1.5\n", "line 1: wheel: '1.5' is not a whole number from -10000 to 10000"},
        {"5 wheel 4294967297\n", "line 1: wheel: '4294967297' is not a whole number"},
        {"5 wheel -2 up\n", "line 1: unexpected 'up' at the end of the line"},
        {"clock -1\n", "line 1: clock: '-1' is not a whole number from 0 to 32503680000"},
        {"clock\n", "line 1: clock needs UTC seconds"},
        {"5 focus maybe\n", "line 1: focus is 'lost' or 'back', not 'maybe'"},
        {"5 dt -0.1\n", "line 1: dt: '-0.1' is not a number from 0 to 86400"},
        {"5 dt nan\n", "line 1: dt: 'nan' is not a number"},
        {"5 screen 720 1280\n", "line 1: a screen change needs zintra-input 2"},
        {"zintra-input 3\n", "line 1: version 3 is newer than this game reads (up to 2)"},
        {"zintra-input 0\n", "line 1: version: '0' is not a whole number from 1 to 1000"},
        {"seed 1\nzintra-input 2\n", "line 2: the zintra-input line must come before"},
        {"save int k 2147483648\n", "line 1: save int: '2147483648' is not a whole number"},
        {"save float k 1\n", "line 1: save takes int or text, not 'float'"},
        {"save text k%2 x\n", "line 1: the save key 'k%2' has a bad %-escape"},
        {"save text k a%zz\n", "line 1: the save text 'a%zz' has a bad %-escape"},
        {"save int k\n", "line 1: save needs int or text, a key and a value"},
        {"5 key W\n6 key W\n7 key W\0X\n"s, "line 3: unknown key 'W\\x00X'"},
        {"5 key \xC3\xA9\x1B[2J\n", "line 1: unknown key '\\xC3\\xA9\\x1B[2J'"},
    };
    for (const Case& c : cases) {
        // A new script and error for each case, so nothing left by an earlier case can affect the
        // next.
        InputScript script;
        std::string error;
        EXPECT_FALSE(engine::ParseInputScript(c.text, script, 540, 960, error)) << c.text;
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.text << " gave: " << error;
    }
}

// A file of endless zeros grew without bound and random bytes never returned: both now end
// at once with the limit they passed or their first bad line.
TEST(InputScriptFileTest, EndlessOrRandomInputEndsInAClearError) {
    InputScript script;
    std::string error;
    EXPECT_FALSE(engine::LoadInputScript("/dev/zero", script, 540, 960, error));
    EXPECT_EQ(error, "line 1: longer than 4096 bytes");
    EXPECT_FALSE(engine::LoadInputScript("/dev/urandom", script, 540, 960, error));
    // The bytes differ on each run, so which line fails and why cannot be known. Only the fact
    // that a line is named can be checked.
    EXPECT_EQ(error.rfind("line ", 0), 0u) << error;
    EXPECT_FALSE(engine::LoadInputScript("/no/such/script", script, 540, 960, error));
    EXPECT_EQ(error, "cannot read it");
    // A folder has its own message, distinct from the "cannot read it" of a missing path.
    EXPECT_FALSE(engine::LoadInputScript(::testing::TempDir(), script, 540, 960, error));
    EXPECT_EQ(error, "is a folder, not an input script");
}

TEST(InputScriptFileTest, AScriptLongerThanItsLimitIsRefused) {
    // Good lines only: the size alone is what is refused.
    std::string text;
    while (text.size() < 300) text += "1 key W\n";
    // Each line is 8 bytes, so the loop stops at 38 lines, or 304 bytes: past the limit of 256,
    // while each single line stays far below 64.
    std::istringstream in(text);
    std::string error;
    int lines = 0;
    // The comma operator counts the line and then returns true, so the callback itself never
    // objects to a line and the refusal must come from the size.
    auto count = [&](const std::string&, int) { return ++lines, true; };
    EXPECT_FALSE(engine::ReadScriptLines(in, {256, 64}, count, error));
    EXPECT_EQ(error, "the script is longer than 256 bytes");
    // 64 shifted left by 20 is 67108864 bytes, or 64 MiB. Change this figure and the README
    // together.
    EXPECT_EQ(engine::ScriptLimits{}.maxBytes, size_t{64} << 20);  // the README's figure
}

// A million events in falling frame order load in n log n (this took minutes when each one
// was inserted in order), and play back in frame order with the queue order kept per frame.
TEST(InputScriptFileTest, EventsInAnyOrderPlayInFrameOrder) {
    std::string text;
    const int frames = 500'000;
    // Counting down puts the last frame first in the text, which is the worst order for a queue
    // that inserts each event in its place. Two lines a frame make the million events.
    for (int frame = frames - 1; frame >= 0; --frame) {
        std::string f = std::to_string(frame);
        text += f + " key W\n" + f + " down " + std::to_string(frame % 500) + " 9\n";
    }
    InputScript script;
    std::string error;
    ASSERT_TRUE(engine::ParseInputScript(text, script, 540, 960, error)) << error;
    // The highest frame number, even though its events are the first ones in the text.
    EXPECT_EQ(script.lastFrame(), uint64_t(frames - 1));
    InputState state;
    // The polls jump ahead, so each one takes all the events since the poll before. Frame 1234
    // plays frames 2 to 1234 and must end at x = 1234 % 500 = 234, the position of the last event;
    // a wrong order would leave another x. Without an up event the pointer stays held, so later
    // downs must still move the position.
    for (uint64_t frame : {0u, 1u, 1234u, 499'999u}) {
        script.Apply(frame, state);
        EXPECT_TRUE(state.keysDown[int(Key::W)]) << frame;
        EXPECT_EQ(state.pointerPosition.x, float(frame % 500)) << frame;
    }
    EXPECT_FALSE(script.pending());
}

}  // namespace
