// The look shared by the platform's own screens over the game (leaderboard, share sheet): the
// veil, the edged panel and the text colours.
#pragma once

#include "platform/draw/Shapes.h"

namespace platform::draw {

namespace panel {
inline const engine::Colour kFill{0.15f, 0.11f, 0.23f, 1};
inline const engine::Colour kEdge{0.45f, 0.38f, 0.78f, 1};
inline const engine::Colour kText{0.9f, 0.88f, 0.96f, 1};
inline const engine::Colour kDim{0.65f, 0.62f, 0.78f, 1};
inline const engine::Colour kButton{0.3f, 0.26f, 0.42f, 1};
inline const engine::Colour kAccent{0.16f, 0.66f, 0.6f, 1};
}  // namespace panel

// A rounded panel with a thin edge; `unit` is the screen's scale (1 on a 540x960 screen).
inline void Panel(engine::Painter& painter, Rect r, float unit) {
    FillRoundRect(painter, {r.x - 2, r.y - 2, r.w + 4, r.h + 4}, 20 * unit, panel::kEdge);
    FillRoundRect(painter, r, 18 * unit, panel::kFill);
}

// A colour as pressed.
inline engine::Colour Pressed(engine::Colour c) {
    return {c.r * 0.7f, c.g * 0.7f, c.b * 0.7f, c.a};
}

}  // namespace platform::draw
