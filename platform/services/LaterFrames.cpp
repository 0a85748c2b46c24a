#include "platform/services/LaterFrames.h"

namespace platform::services {

LaterFrames::~LaterFrames() {
    engine::Overlays::Remove(*this);
}

void LaterFrames::Post(std::function<void()> callback) {
    if (queued_.empty()) engine::Overlays::Add(*this);
    queued_.push_back(std::move(callback));
}

// Those posted during this tick wait for the next frame.
void LaterFrames::Tick(const engine::InputState&, float) {
    std::vector<std::function<void()>> due;
    due.swap(queued_);
    engine::Overlays::Remove(*this);
    for (auto& run : due)
        if (run) run();
}

}  // namespace platform::services
