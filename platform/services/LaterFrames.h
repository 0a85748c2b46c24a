// Runs callbacks on a later frame, on the frame thread: how the desktop's services answer, as an
// online service's answers would arrive. Ticks as a quiet overlay while anything waits.
#pragma once

#include <functional>
#include <vector>

#include "engine/ui/Overlay.h"

namespace platform::services {

class LaterFrames : public engine::Overlay {
public:
    ~LaterFrames() override;
    void Post(std::function<void()> callback);
    bool empty() const { return queued_.empty(); }

    int layer() const override { return 0; }
    bool modal() const override { return false; }
    void Tick(const engine::InputState& input, float realSeconds) override;
    void Draw(engine::Painter&) override {}

private:
    std::vector<std::function<void()>> queued_;
};

}  // namespace platform::services
