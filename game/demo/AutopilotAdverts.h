// The autopilot's way with adverts and dialogs: every other game it asks for free coins on the
// game-over screen, watches most of those videos to the end and closes some early, sits through
// interstitials until they can be closed, and answers the dialogs that follow (the rating
// prompt with "Later").
#pragma once

#include <cstdint>

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class Button;
}
namespace platform::dialogs {
struct Dialog;
}

class AutopilotAdverts {
public:
    // While an advert or a dialog is up: writes the keys that answer it and returns true.
    bool Handle(engine::InputState& state, double realSeconds, uint64_t frame);
    // On the game-over screen: the FREE COINS button when this game asks for coins and the button
    // takes taps now; null to go on as usual. `wait` is true while it still waits for the button.
    engine::Button* FreeCoins(engine::SceneObject& gameOver, bool& wait);

private:
    bool TapLater(const platform::dialogs::Dialog& dialog, engine::InputState& state);

    enum class VideoPlan { None, ToTheEnd, CloseEarly };
    VideoPlan plan_ = VideoPlan::None;
    double advertSeconds_ = 0;  // real time the advert on screen has been up
    double dialogSeconds_ = 0;
    bool laterDown_ = false;
    int coinsAskedInGame_ = -1;
    int tries_ = 0;
    uint32_t dice_ = 0x2545F491u;
};
