// The headless backend plays what a recorded script carries besides events: each frame's own
// time (others take the fixed step) and the window's screen, at whose size it then draws.
#include <gtest/gtest.h>

#include "engine/backend/HeadlessBackend.h"

namespace {

using engine::InputState;

// Records a frame time and two screen sizes into the backend's script, then steps four frames by
// hand and compares what each one reports with a table. Each pass polls input first, since that
// moves the script on to the frame whose time is then read, and paints before reading the picture
// back.
TEST(HeadlessRecordingTest, FrameTimesAndScreenSizesComeFromTheScript) {
    engine::HeadlessBackend backend(0.02);
    std::string error;
    ASSERT_TRUE(backend.EnableDrawing(error, 90, 160)) << error;
    backend.script().FrameTime(1, 0.25);
    backend.script().ScreenSize(1, 120, 200);
    backend.script().ScreenSize(3, 60, 100);

    struct Seen {
        int width, height, frameWidth, frameHeight;
        double seconds;
    };
    std::vector<Seen> seen;
    InputState state;
    for (int frame = 0; frame < 4; ++frame) {
        backend.PollInput(state);
        double seconds = backend.FrameSeconds();
        ASSERT_NE(backend.BeginPaint(), nullptr);
        backend.EndPaint();
        engine::Image picture;
        ASSERT_TRUE(backend.ReadFrame(picture));
        seen.push_back(
            {state.screenWidth, state.screenHeight, picture.width, picture.height, seconds});
    }
    // Frame 1 alone takes 0.25 s and frame 2 is back at the fixed 0.02, while a screen size holds
    // until the next one: 120x200 set at frame 1 still applies at frame 2 and gives way to 60x100
    // at frame 3.
    const Seen want[] = {{90, 160, 90, 160, 0.02},
                         {120, 200, 120, 200, 0.25},
                         {120, 200, 120, 200, 0.02},
                         {60, 100, 60, 100, 0.02}};
    for (int frame = 0; frame < 4; ++frame) {
        EXPECT_EQ(seen[frame].width, want[frame].width) << frame;
        EXPECT_EQ(seen[frame].height, want[frame].height) << frame;
        EXPECT_EQ(seen[frame].frameWidth, want[frame].frameWidth) << frame;
        EXPECT_EQ(seen[frame].frameHeight, want[frame].frameHeight) << frame;
        EXPECT_EQ(seen[frame].seconds, want[frame].seconds) << frame;
    }
}

}  // namespace
