// The screens' pictures: rounded buttons and panels with a soft top light, and a few icons.
// White or light grey, tinted by their UI image's colour; made on first use and shared.
#pragma once

#include "engine/render/Sprite.h"

namespace art {

// A capsule button, 3:1 (384x128): draw it in a rect of about that shape.
engine::Sprite UiButtonWide();
// A square-ish button with rounded corners (160x160), for icon buttons.
engine::Sprite UiButtonSquare();
// A panel with large rounded corners and a faint rim (256x256), for score cards.
engine::Sprite UiPanel();
// A play triangle, a trophy-like star, a share arrow and a coin (96x96 each).
engine::Sprite UiIconPlay();
engine::Sprite UiIconStar();
engine::Sprite UiIconShare();
engine::Sprite UiIconCoin();
// A speaker with sound waves (sound on) and with a cross (sound off), 96x96.
engine::Sprite UiIconSpeakerOn();
engine::Sprite UiIconSpeakerOff();
// Two arrows pointing apart around a dot: "drag sideways". 192x96 (2:1).
engine::Sprite DragArrows();
// The window's icon, already in its colours (not for tinting). 64x64.
std::shared_ptr<const engine::Image> AppIcon();

}  // namespace art
