#include "engine/backend/sdl/SdlBackend.h"

#include <algorithm>
#include <cstdlib>

#include <SDL.h>

#include <optional>
#include <thread>

#include "engine/backend/sdl/SdlAudioDevice.h"
#include "engine/backend/sdl/SdlClipboard.h"
#include "engine/backend/sdl/SdlFrameCapture.h"
#include "engine/backend/sdl/SdlPainter.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_w:
            return Key::W;
        case SDLK_s:
            return Key::S;
        case SDLK_m:
            return Key::M;
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_AC_BACK:
            return Key::Escape;  // a phone's back button
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_F11:
            return Key::F11;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_1:
        case SDLK_KP_1:
            return Key::Digit1;
        case SDLK_2:
        case SDLK_KP_2:
            return Key::Digit2;
        case SDLK_3:
        case SDLK_KP_3:
            return Key::Digit3;
        case SDLK_4:
        case SDLK_KP_4:
            return Key::Digit4;
        case SDLK_5:
        case SDLK_KP_5:
            return Key::Digit5;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        default:
            return std::nullopt;
    }
}

}  // namespace

std::unique_ptr<SdlBackend> SdlBackend::Open(std::string& error, const SdlBackendOptions& options) {
    std::unique_ptr<SdlBackend> backend(new SdlBackend());
    if (!backend->Create(options, error)) return nullptr;
    if (options.sound) backend->OpenSound();
    static SdlClipboard clipboard;
    Clipboard::Use(&clipboard);
    return backend;
}

// On a desktop without X11 or Wayland, SDL would fall back to its invisible offscreen
// driver and the game would play to nobody. A driver named in SDL_VIDEODRIVER is taken as
// meant (the tests ask for the dummy one).
static bool DisplayAvailable() {
    auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    return set("SDL_VIDEODRIVER") || set("DISPLAY") || set("WAYLAND_DISPLAY");
}

// Small enough for any desktop, large enough that the screens' texts stay readable.
constexpr int kMinimumWidth = 270;
constexpr int kMinimumHeight = 480;

bool SdlBackend::Create(const SdlBackendOptions& options, std::string& error) {
    if (!DisplayAvailable()) {
        error = "neither DISPLAY nor WAYLAND_DISPLAY is set";
        return false;
    }
    // Touches arrive as mouse events (which == SDL_TOUCH_MOUSEID) and are handled as such;
    // finger events are ignored, so the mouse must not be echoed as fingers either.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("Cannot open a window (no display?): ") + SDL_GetError();
        return false;
    }
    videoStarted_ = true;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
    if (!window_) {
        error = std::string("Cannot open a window: ") + SDL_GetError();
        return false;
    }
    fullscreen_ = options.fullscreen;
    Uint32 rendererFlags = SDL_RENDERER_ACCELERATED;
    if (options.vsync) rendererFlags |= SDL_RENDERER_PRESENTVSYNC;
    // SDL's software renderer draws into the window's own pixels; by default SDL would show
    // those through yet another renderer, 2 ms a frame for nothing (the environment may say
    // otherwise).
    auto plainWindowPixels = [] {
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    };
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (driver && std::string(driver) == "software") plainWindowPixels();
    renderer_ = SDL_CreateRenderer(window_, -1, rendererFlags);
    if (!renderer_) {
        plainWindowPixels();
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) {
        error = std::string("Cannot draw into the window: ") + SDL_GetError();
        return false;
    }
    // After the renderer: making one may remake the window for OpenGL, which drops the size
    // hints the window had.
    SDL_SetWindowMinimumSize(window_, kMinimumWidth, kMinimumHeight);
    painter_ = SdlPainter::Create(renderer_, error, options.fonts);
    if (!painter_) return false;
    UpdateViewport();
    lastFrame_ = Clock::now();
    return true;
}

void SdlBackend::OpenSound() {
    std::string error;
    mixer_ = SdlAudioDevice::Open(error);
    if (!mixer_) Log::Write("No sound device (" + error + "); the game plays silently.");
}

SdlBackend::~SdlBackend() {
    Clipboard::Use(nullptr);
    mixer_.reset();
    painter_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

AudioDevice& SdlBackend::audio() {
    if (mixer_) return *mixer_;
    return silent_;
}

void SdlBackend::UpdateViewport() {
    int outW = 0, outH = 0, winW = 0, winH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    SDL_GetWindowSize(window_, &winW, &winH);
    pixelsPerPointX_ = winW > 0 ? float(outW) / winW : 1.f;
    pixelsPerPointY_ = winH > 0 ? float(outH) / winH : 1.f;
    viewport_ = FitAspect(outW, outH);
}

Vector SdlBackend::PointerAt(int windowX, int windowY) const {
    return ToPointerSpace(viewport_, windowX * pixelsPerPointX_, windowY * pixelsPerPointY_);
}

void SdlBackend::PollInput(InputState& state) {
    UpdateViewport();
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleEvent(event, state);
    state.pointerHeld = pointerHeld_;
    state.focusLost = focusLost_;
    state.screenWidth = viewport_.w;
    state.screenHeight = viewport_.h;
}

void SdlBackend::HandleEvent(const SDL_Event& event, InputState& state) {
    switch (event.type) {
        case SDL_QUIT:
            state.quit = true;
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) LoseFocus(state);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) focusLost_ = false;
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                // With no window manager nothing holds the minimum size: the game does.
                int w = event.window.data1, h = event.window.data2;
                if (w < kMinimumWidth || h < kMinimumHeight)
                    SDL_SetWindowSize(window_, std::max(w, kMinimumWidth),
                                      std::max(h, kMinimumHeight));
                UpdateViewport();
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            LoseFocus(state);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            focusLost_ = false;
            break;
        case SDL_KEYDOWN:
            if (event.key.repeat) break;
            if (auto key = KeyOf(event.key.keysym.sym)) state.keysDown[int(*key)] = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            // Without a window manager a click gives no focus: the click itself ends the pause,
            // takes the keyboard back, and presses nothing in the game.
            if (focusLost_) {
                focusLost_ = false;
                SDL_SetWindowInputFocus(window_);
                break;
            }
            state.pointerPosition = PointerAt(event.button.x, event.button.y);
            if (!pointerHeld_) state.pointerDown = true;
            pointerHeld_ = true;
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            state.pointerPosition = PointerAt(event.button.x, event.button.y);
            if (pointerHeld_) state.pointerUp = true;
            pointerHeld_ = false;
            break;
        case SDL_MOUSEWHEEL: {
            int notches = event.wheel.y;
            if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
            state.wheel += notches;
            break;
        }
        case SDL_MOUSEMOTION:
            state.pointerPosition = PointerAt(event.motion.x, event.motion.y);
            break;
        default:
            break;
    }
}

// The release of a press held while the window goes away may never arrive: end it here so
// the game does not see a pointer held forever.
void SdlBackend::LoseFocus(InputState& state) {
    focusLost_ = true;
    if (pointerHeld_) state.pointerUp = true;
    pointerHeld_ = false;
}

double SdlBackend::FrameSeconds() {
    Clock::time_point now = Clock::now();
    double seconds = std::chrono::duration<double>(now - lastFrame_).count();
    lastFrame_ = now;
    return seconds;
}

Painter* SdlBackend::BeginPaint() {
    UpdateViewport();
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);  // the letterbox bars
    SDL_RenderClear(renderer_);
    painter_->BeginFrame(viewport_);
    painting_ = true;
    return painter_.get();
}

void SdlBackend::EndPaint() {
    painting_ = false;
    SDL_RenderPresent(renderer_);
}

std::string SdlBackend::rendererName() const {
    SDL_RendererInfo info;
    return renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 ? info.name : "";
}

bool SdlBackend::SaveScreenshot(const std::string& path) {
    if (!painting_) {
        if (!screenshotMisuseLogged_)
            Log::Write("A screenshot is taken while a frame is painted (after drawing).");
        screenshotMisuseLogged_ = true;
        return false;
    }
    Image frame;
    return ReadRendererPixels(renderer_, viewport_, frame) && SavePng(frame, path);
}

void SdlBackend::Pace(int targetFrameRate) {
    if (targetFrameRate <= 0) {
        nextDeadline_ = {};
        return;
    }
    auto period = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(1.0 / targetFrameRate));
    Clock::time_point now = Clock::now();
    // Deadlines step by whole periods so the rate holds on average; after a stall they
    // restart from now instead of rushing through frames to catch up.
    if (nextDeadline_ == Clock::time_point{})
        nextDeadline_ = now + period;
    else if (now - nextDeadline_ > period)
        nextDeadline_ = now;
    else
        nextDeadline_ += period;
    std::this_thread::sleep_until(nextDeadline_);
}

void SdlBackend::ToggleFullscreen() {
    // SDL takes a full-screen switch as done and reports the display's size, but with no window
    // manager nothing resizes the window: the picture would be laid out for the display and
    // cropped by the window. So the size is also set by hand, each way, before the viewport is
    // worked out again.
    if (!fullscreen_) {
        SDL_GetWindowPosition(window_, &windowedX_, &windowedY_);
        SDL_GetWindowSize(window_, &windowedW_, &windowedH_);
        SDL_Rect display{};
        if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &display) == 0) {
            SDL_SetWindowPosition(window_, display.x, display.y);
            SDL_SetWindowSize(window_, display.w, display.h);
        }
        if (SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
            Log::Write(std::string("Cannot switch full screen: ") + SDL_GetError());
        fullscreen_ = true;
    } else {
        if (SDL_SetWindowFullscreen(window_, 0) != 0)
            Log::Write(std::string("Cannot leave full screen: ") + SDL_GetError());
        if (windowedW_ > 0 && windowedH_ > 0) {
            SDL_SetWindowSize(window_, windowedW_, windowedH_);
            SDL_SetWindowPosition(window_, windowedX_, windowedY_);
        }
        fullscreen_ = false;
    }
    UpdateViewport();
}

void SdlBackend::windowSize(int& width, int& height) const {
    SDL_GetWindowSize(window_, &width, &height);
}

void SdlBackend::SetIcon(const Image& icon) {
    if (icon.width <= 0 || icon.height <= 0) return;
    // SDL reads the pixels while setting the icon and keeps its own copy.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint32_t*>(icon.pixels.data()), icon.width, icon.height, 32, icon.width * 4,
        SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return;
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
}

}  // namespace engine
