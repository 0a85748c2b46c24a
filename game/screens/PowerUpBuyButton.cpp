/*
 * Each frame repaints the button according to whether the special points cover the cost, then
 * advances the answer to the last press. Press only picks the answer and restarts its clock;
 * Update does the moving, so the two meet in answer_ and answerSeconds_. OnCreate has to store the
 * resting x first, because the shake is an offset from it.
 */
#include "game/screens/PowerUpBuyButton.h"

#include <cmath>

#include "game/powerups/PowerupsManager.h"
#include "game/session/ScoreHandler.h"

namespace {

constexpr float kAnswerSeconds = 0.45f;
constexpr float kShakeCanvasUnits = 30;
constexpr float kDimmed = 0.38f;  // how much of its colour a button that cannot be paid keeps

// Keeps 30% of each channel's distance from the grey average, then darkens and lifts it: white
// becomes 1 * 0.38 + 0.08 = 0.46. Alpha is untouched.
Colour Dim(Colour c) {
    float grey = (c.r + c.g + c.b) / 3;
    auto mix = [&](float v) { return (grey + (v - grey) * 0.3f) * kDimmed + 0.08f; };
    return {mix(c.r), mix(c.g), mix(c.b), c.a};
}

}  // namespace

bool PowerUpBuyButton::affordable() const {
    auto* powers = PowerupsManager::instance.get();
    auto* scores = ScoreHandler::instance.get();
    if (!powers || !scores) return false;
    int32_t cost = powers->CostOf(powerUp);
    return cost >= 0 && cost <= scores->specialPoints();
}

void PowerUpBuyButton::OnCreate() {
    if (auto* rect = GetComponent<engine::UIRect>()) baseX_ = rect->anchoredPosition.x;
}

void PowerUpBuyButton::Press() {
    // Asked before buying: the purchase can lower the points, and a paid press would then look
    // refused.
    bool could = affordable();
    if (auto* powers = PowerupsManager::instance.get()) powers->BuyPowerUp(powerUp);
    answer_ = could ? Answer::Bought : Answer::Refused;
    answerSeconds_ = 0;
}

void PowerUpBuyButton::Update() {
    bool can = affordable();
    if (auto* image = face.get()) image->colour = can ? faceColour : Dim(faceColour);
    Colour text = can ? textColour : textColour.WithAlpha(0.55f);
    if (auto* t = label.get()) t->colour = text;
    if (auto* t = price.get()) t->colour = text;

    auto* rect = GetComponent<engine::UIRect>();
    if (answer_ == Answer::None || !rect) return;
    answerSeconds_ += engine::Time::unscaledDeltaTime;
    float u = std::min(answerSeconds_ / kAnswerSeconds, 1.f);
    float fade = 1 - u;
    if (answer_ == Answer::Bought) {
        // Half a sine wave, so the scale is 1 at both ends and 1.12 halfway.
        float s = 1 + 0.12f * std::sin(u * 3.14159265f);
        transform().localScale = {s, s, 1};
    } else {
        // Three full swings whose width shrinks to nothing as fade falls from 1 to 0.
        rect->anchoredPosition.x =
            baseX_ + kShakeCanvasUnits * fade * std::sin(u * 6 * 3.14159265f);
        if (auto* t = price.get()) t->colour = Colour::Lerp(text, refusedColour, fade);
    }
    // Both are reset, since a press in mid-animation can switch between shake and pop and leave
    // the first one off its rest value.
    if (u >= 1) {
        answer_ = Answer::None;
        transform().localScale = {1, 1, 1};
        rect->anchoredPosition.x = baseX_;
    }
}
