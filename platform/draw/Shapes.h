// Flat shapes for the platform packages' screens (adverts, dialogs), drawn straight with the
// engine's painter in viewport pixels.
#pragma once

#include "engine/render/Painter.h"

namespace platform::draw {

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
};

void FillRect(engine::Painter& painter, Rect rect, engine::Colour colour);
// Corners cut round with `radius` pixels.
void FillRoundRect(engine::Painter& painter, Rect rect, float radius, engine::Colour colour);
// A picture stretched over `rect`, tinted.
void DrawImage(engine::Painter& painter, Rect rect, const engine::Image& image,
               engine::Colour tint);
// The whole viewport under a veil of `colour`.
void Veil(engine::Painter& painter, engine::Colour colour);

}  // namespace platform::draw
