// The FREE COINS button on the game-over screen: a press plays a rewarded video; a video
// watched to the end pays a random number of special points, one closed early asks, in a
// message box, to watch the whole video. One press per scene: the button stays unpressable
// until the next game reloads the scene.
#pragma once

#include <cstdint>

#include "engine/ui/Button.h"
#include "game/core/Engine.h"

class FreeCurrency : public Component {
public:
    ZINTRA_COMPONENT(FreeCurrency)

    int32_t minCoinsToReward = 10;  // inclusive
    int32_t maxCoinsToReward = 31;  // exclusive

    static constexpr float kSpentAlpha = 0.45f;
    static constexpr const char* kSkippedMessage =
        "Please watch the entire video to get the reward!";

    // A fresh draw on every read. Equal bounds give that value; a maximum below the minimum is
    // a setting error and gives the minimum.
    int coinToReward() const;

    void OnClick();
    void OnVideoWatched();
    void OnVideoSkipped();

    // The screen's animation makes its buttons pressable whenever it comes back; this one
    // stays as its press left it.
    void Update() override;
    void VisitRefs(engine::RefVisitor& visit) override { visit(_button); }

private:
    engine::Button* button();
    Ref<engine::Button> _button;
    bool clicked_ = false;
};
