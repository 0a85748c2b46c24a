// Frame time. deltaTime is scaled by timeScale (0.1 in slow motion); unscaledDeltaTime is the
// real frame time. A stall is clamped so a frame never advances the game by more than 1/3 s.
#pragma once

#include <cstdint>

namespace engine {

struct Time {
    static inline float deltaTime = 0;
    static inline float unscaledDeltaTime = 0;
    static inline float timeScale = 1;
    static inline double time = 0;          // scaled seconds since start
    static inline double unscaledTime = 0;  // real seconds since start
    static inline uint64_t frameCount = 0;
    static inline int targetFrameRate = -1;  // -1: as fast as the display allows
    static constexpr float maxDeltaTime = 1.f / 3.f;

    // Starts a new frame that took `realSeconds`.
    static void Advance(double realSeconds);
    static void Reset();
};

inline void Time::Advance(double realSeconds) {
    if (realSeconds < 0) realSeconds = 0;
    if (realSeconds > maxDeltaTime) realSeconds = maxDeltaTime;
    unscaledDeltaTime = static_cast<float>(realSeconds);
    deltaTime = unscaledDeltaTime * timeScale;
    unscaledTime += realSeconds;
    time += static_cast<double>(deltaTime);
    ++frameCount;
}

inline void Time::Reset() {
    deltaTime = unscaledDeltaTime = 0;
    timeScale = 1;
    time = unscaledTime = 0;
    frameCount = 0;
    targetFrameRate = -1;
}

}  // namespace engine
