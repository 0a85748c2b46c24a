// The window backend on whatever video driver the run has (the dummy one in the test runs):
// letterboxed painting, screenshots taken while painting, frame timing and pacing.

#include "engine/backend/sdl/SdlBackend.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "engine/base/Log.h"

namespace {

using namespace engine;
namespace fs = std::filesystem;

#define OPEN_OR_SKIP(var, w, h)                          \
    std::string openError;                               \
    SdlBackendOptions openOptions;                       \
    openOptions.width = w;                               \
    openOptions.height = h;                              \
    openOptions.vsync = false;                           \
    openOptions.sound = false;                           \
    auto var = SdlBackend::Open(openError, openOptions); \
    if (!var) GTEST_SKIP() << "no video driver can open a window: " << openError;

TEST(SdlBackendTest, WideWindowPaintsTheGameAreaBetweenBars) {
    OPEN_OR_SKIP(backend, 800, 960);
    InputState state;
    backend->PollInput(state);
    // The output may be denser than the window; the area is 9:16 of the output's height.
    const PixelRect& area = backend->viewport();
    EXPECT_NEAR(double(area.w) / area.h, 9.0 / 16, 0.01);
    EXPECT_EQ(area.y, 0);
    EXPECT_GT(area.x, 0);
    EXPECT_EQ(state.screenWidth, area.w);
    EXPECT_EQ(state.screenHeight, area.h);

    Painter* painter = backend->BeginPaint();
    ASSERT_NE(painter, nullptr);
    EXPECT_EQ(painter->width(), area.w);
    EXPECT_EQ(painter->height(), area.h);
    painter->Clear(Colour::Red());
    fs::path file =
        fs::temp_directory_path() / ("zintra-window-" + std::to_string(getpid()) + ".png");
    EXPECT_TRUE(backend->SaveScreenshot(file.string()));
    backend->EndPaint();
    EXPECT_GT(fs::file_size(file), 100u);
    fs::remove(file);

    Log::Capture log;
    EXPECT_FALSE(backend->SaveScreenshot(file.string()));  // nothing is being painted now
    EXPECT_FALSE(fs::exists(file));
}

// Full screen and back, twice: each time the picture is laid out for the window as it is, and
// the second toggle brings the window back to its own size.
TEST(SdlBackendTest, FullScreenAndBackLaysThePictureOutForTheRealWindow) {
    OPEN_OR_SKIP(backend, 540, 960);
    InputState state;
    for (int round = 0; round < 2; ++round) {
        backend->ToggleFullscreen();
        backend->PollInput(state);
        EXPECT_TRUE(backend->fullscreen());
        int w = 0, h = 0;
        backend->windowSize(w, h);
        const PixelRect& full = backend->viewport();
        EXPECT_NEAR(double(full.w) / full.h, 9.0 / 16, 0.01);
        EXPECT_LE(full.w, w * 4);  // within the (possibly denser) output of the window
        backend->ToggleFullscreen();
        backend->PollInput(state);
        EXPECT_FALSE(backend->fullscreen());
        backend->windowSize(w, h);
        EXPECT_EQ(w, 540);
        EXPECT_EQ(h, 960);
        const PixelRect& back = backend->viewport();
        EXPECT_EQ(back.x, 0);
        EXPECT_EQ(back.y, 0);
        EXPECT_EQ(state.screenHeight, back.h);
        EXPECT_NEAR(double(back.w) / back.h, 9.0 / 16, 0.01);
    }
}

TEST(SdlBackendTest, FrameSecondsAreMeasuredAndPaceHoldsTheRate) {
    OPEN_OR_SKIP(backend, 540, 960);
    backend->FrameSeconds();
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 6; ++i) backend->Pace(60);
    double elapsed =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Six frames at 60 per second: about 0.1 s, whatever the first deadline.
    EXPECT_GT(elapsed, 5.0 / 60 - 0.005);
    EXPECT_LT(elapsed, 0.25);
    double frame = backend->FrameSeconds();
    EXPECT_GE(frame, elapsed * 0.9);
    EXPECT_LT(frame, 1.0);
}

TEST(SdlBackendTest, WithoutSoundTheSilentDeviceStandsIn) {
    OPEN_OR_SKIP(backend, 540, 960);
    EXPECT_FALSE(backend->soundAvailable());
    auto clip = std::make_shared<AudioClip>();
    clip->samples.assign(4410, 0);
    VoiceId v = backend->audio().Play(clip, 1, false);
    EXPECT_TRUE(backend->audio().IsPlaying(v));
}

TEST(SdlBackendTest, NoSoundDeviceFallsBackToSilenceWithOneLogLine) {
    // An audio driver that does not exist stands for a machine without sound.
    const char* previous = std::getenv("SDL_AUDIODRIVER");
    std::string saved = previous ? previous : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Log::Capture log;
    std::string error;
    SdlBackendOptions options;
    options.vsync = false;
    auto backend = SdlBackend::Open(error, options);
    if (previous)
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
    if (!backend) GTEST_SKIP() << "no video driver can open a window: " << error;
    EXPECT_FALSE(backend->soundAvailable());
    int lines = 0;
    for (const std::string& line : log.lines()) lines += line.find("silently") != line.npos;
    EXPECT_EQ(lines, 1);
    auto clip = std::make_shared<AudioClip>();
    clip->samples.assign(4410, 0);
    VoiceId v = backend->audio().Play(clip, 1, false);
    EXPECT_TRUE(backend->audio().IsPlaying(v));  // timing goes on as if it sounded
}

TEST(SdlBackendTest, NoDisplayIsReportedNotCrashed) {
    const char* previous = std::getenv("SDL_VIDEODRIVER");
    std::string saved = previous ? previous : "";
    setenv("SDL_VIDEODRIVER", "no-such-display", 1);
    std::string error;
    auto backend = SdlBackend::Open(error);
    if (previous)
        setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_VIDEODRIVER");
    EXPECT_EQ(backend, nullptr);
    EXPECT_NE(error.find("Cannot open a window"), std::string::npos) << error;
}

}  // namespace
