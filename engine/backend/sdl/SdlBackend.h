// The desktop backend: a resizable portrait window with the game letterboxed to 9:16, mouse or
// touch as the pointer, drawing through SDL's renderer at the output's own pixel density and
// sound through SDL2_mixer (silent, with one log line, when there is no sound device).
//
// Everything the game sees is in output pixels of the 9:16 area: the painter's size, the
// screen size in InputState and pointer positions (y from the bottom).
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "engine/audio/HeadlessAudioDevice.h"
#include "engine/backend/Backend.h"
#include "engine/backend/FontFiles.h"
#include "engine/backend/Letterbox.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace engine {

class SdlPainter;
class SdlAudioDevice;

struct SdlBackendOptions {
    std::string title = "Zintra Bricks";
    int width = 540;  // window size in screen points
    int height = 960;
    bool vsync = true;
    bool fullscreen = false;
    bool sound = true;  // false: the silent device from the start
    FontFiles fonts;
};

class SdlBackend : public Backend {
public:
    // Null with `error` set when there is no display or the window, renderer or fonts cannot
    // be made; the app reports it and exits.
    static std::unique_ptr<SdlBackend> Open(std::string& error,
                                            const SdlBackendOptions& options = {});
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    void PollInput(InputState& state) override;
    double FrameSeconds() override;
    Painter* BeginPaint() override;
    void EndPaint() override;
    void Pace(int targetFrameRate) override;
    AudioDevice& audio() override;
    // Reads the frame being painted, so it works between BeginPaint and EndPaint (the frame
    // loop's afterDraw); anywhere else it returns false.
    bool SaveScreenshot(const std::string& path) override;
    // The SDL render driver in use ("software", "opengl", ...).
    std::string rendererName() const;

    // Full screen over the whole display and back to the window it was. Also without a window
    // manager, where the display's size is asked for explicitly (and the window's own size and
    // place on the way back), so the picture is always laid out for the window as it really is.
    void ToggleFullscreen();
    bool fullscreen() const { return fullscreen_; }
    // The window's size in screen points, as SDL knows it.
    void windowSize(int& width, int& height) const;
    // The window's icon (taskbar, switcher); the image is copied.
    void SetIcon(const Image& icon);
    // Where the game area lies in the output, in output pixels.
    const PixelRect& viewport() const { return viewport_; }
    // False when the mixer could not open and the game plays silently.
    bool soundAvailable() const { return mixer_ != nullptr; }

private:
    using Clock = std::chrono::steady_clock;
    SdlBackend() = default;
    bool Create(const SdlBackendOptions& options, std::string& error);
    void OpenSound();
    void UpdateViewport();
    void HandleEvent(const SDL_Event& event, InputState& state);
    void LoseFocus(InputState& state);
    Vector PointerAt(int windowX, int windowY) const;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool videoStarted_ = false;
    std::unique_ptr<SdlPainter> painter_;
    std::unique_ptr<SdlAudioDevice> mixer_;
    HeadlessAudioDevice silent_;
    PixelRect viewport_;
    float pixelsPerPointX_ = 1, pixelsPerPointY_ = 1;
    bool pointerHeld_ = false;
    bool focusLost_ = false;
    bool fullscreen_ = false;
    int windowedX_ = 0, windowedY_ = 0, windowedW_ = 0, windowedH_ = 0;  // before full screen
    bool painting_ = false;
    bool screenshotMisuseLogged_ = false;
    Clock::time_point lastFrame_ = Clock::now();
    Clock::time_point nextDeadline_{};
};

}  // namespace engine
