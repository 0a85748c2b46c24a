#include "game/playfield/SlotSpawnIn.h"

#include <algorithm>

float SlotSpawnIn::ScaleAt(float t) const {
    if (seconds <= 0 || t >= seconds) return 1;
    float u = std::clamp(t / seconds, 0.f, 1.f);
    // Nothing while the old top row still covers this place, then an ease-out with a little
    // overshoot: it arrives with a pop, not a crawl.
    constexpr float kWait = 0.4f;
    if (u < kWait) return 0;
    constexpr float kBack = 1.6f;
    float v = (u - kWait) / (1 - kWait) - 1;
    return 1 + v * v * ((kBack + 1) * v + kBack);
}

void SlotSpawnIn::OnFirstFrame() {
    Place();
}

void SlotSpawnIn::Update() {
    if (done_) return;
    elapsed_ += engine::Time::deltaTime;
    Place();
}

void SlotSpawnIn::Place() {
    SceneObject* picture = look.get();
    if (!picture) return;
    float s = ScaleAt(elapsed_);
    picture->transform().localScale = {s, s, 1};
    done_ = elapsed_ >= seconds;
}
