/*
 * Draws a bar with a progress gauge and a LEAVE button over the screen, and tells from the input
 * whether the player asked to leave. Show and Hide register it with the engine's overlays once per
 * change. Drawing and hit testing take the button from the same LeaveButton, so what is seen is
 * what reacts.
 */
#include "game/social/ReplayStrip.h"

#include <algorithm>

#include "platform/draw/Panel.h"

namespace draw = platform::draw;
using engine::Colour;

namespace {
// The smaller ratio, so that the layout fits both ways: 1080 by 1200 gives 1.25, not 2.
float Unit(int width, int height) {
    return std::min(float(width) / 540.f, float(height) / 960.f);
}
}  // namespace

ReplayStrip::~ReplayStrip() {
    engine::Overlays::Remove(*this);
}

void ReplayStrip::Show() {
    if (shown_) return;
    shown_ = true;
    engine::Overlays::Add(*this);
}

void ReplayStrip::Hide() {
    if (!shown_) return;
    shown_ = false;
    engine::Overlays::Remove(*this);
}

platform::dialogs::Box ReplayStrip::LeaveButton(int width, int height) {
    // At 1080 by 1920 u is 2, so the button starts at 820, 300 and measures 236 by 104.
    float u = Unit(width, height);
    return {float(width) - 130 * u, 150 * u, 118 * u, 52 * u};
}

bool ReplayStrip::Leaves(const engine::InputState& real) const {
    if (real.keysDown[int(engine::Key::Escape)]) return true;
    if (!real.pointerDown) return false;
    // The pointer's y grows upwards and the layout's downwards: at height 1920 a pointer y of 1570
    // becomes 350.
    float y = float(real.screenHeight) - real.pointerPosition.y;
    return LeaveButton(real.screenWidth, real.screenHeight).Contains(real.pointerPosition.x, y);
}

void ReplayStrip::Draw(engine::Painter& painter) {
    if (!shown_) return;
    int w = painter.width(), h = painter.height();
    float u = Unit(w, h);
    draw::Rect strip{12 * u, 140 * u, float(w) - 24 * u, 72 * u};
    draw::FillRoundRect(painter, strip, 16 * u, Colour{0.05f, 0.04f, 0.1f, 0.82f});
    painter.DrawText("REPLAY", strip.x + 20 * u, strip.y + 24 * u, 24 * u,
                     Colour{1, 0.35f, 0.3f, 1}, engine::TextAlign::Left, true);
    painter.DrawText("a best game, played again", strip.x + 20 * u, strip.y + 50 * u, 16 * u,
                     draw::panel::kDim, engine::TextAlign::Left, false);
    draw::Rect bar{strip.x + 230 * u, strip.y + 32 * u, 120 * u, 8 * u};
    draw::FillRoundRect(painter, bar, 4 * u, Colour{0.25f, 0.22f, 0.35f, 1});
    draw::FillRoundRect(painter, {bar.x, bar.y, bar.w * std::clamp(progress, 0.f, 1.f), bar.h},
                        4 * u, Colour{1, 0.35f, 0.3f, 1});
    auto leave = LeaveButton(w, h);
    draw::FillRoundRect(painter, {leave.x, leave.y, leave.w, leave.h}, 12 * u,
                        draw::panel::kButton);
    painter.DrawText("LEAVE", leave.x + leave.w / 2, leave.y + leave.h / 2, 20 * u,
                     draw::panel::kText, engine::TextAlign::Center, true);
}
