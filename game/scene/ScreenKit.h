// What every builder of a screen shares: the order of the screens over the field, anchors,
// and the calls that make a laid-out node, a label, an image, a screen root, a button, and the
// pop-in and pulse that animate them. Screens are laid out on a 1080x1920 portrait reference.
// A new screen (a shop, a dialog) takes its own order in ScreenOrder and is built from these.
#pragma once

#include <functional>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/core/Engine.h"
#include "game/uianim/MenuItems.h"

namespace GameScene {

// Screens draw in this order over the field.
namespace ScreenOrder {
inline constexpr int Hud = 5;
inline constexpr int Menu = 10;
inline constexpr int GameOver = 20;
inline constexpr int Shop = 30;
inline constexpr int Notice = 40;  // over everything
inline constexpr int Sign = 35;  // the speaker sign, over every screen but notices
}  // namespace ScreenOrder

// Anchors: where in the parent an element is pinned.
inline constexpr Vector kCentre{0.5f, 0.5f};
inline constexpr Vector kTop{0.5f, 1};
inline constexpr Vector kBottom{0.5f, 0};
inline constexpr Vector kTopLeft{0, 1};
inline constexpr Vector kTopRight{1, 1};

// The rhythm of every entry: elements pop in this far apart.
inline constexpr float kStagger = 0.08f;

SceneObject& Node(engine::Scene& s, const char* name, SceneObject& parent, Vector position,
                  Vector size, Vector anchor = kCentre);
engine::UIText& Text(engine::Scene& s, const char* name, SceneObject& parent, Vector position,
                     float fontSize, Colour colour, std::string text = "", bool bold = true,
                     engine::TextAlign align = engine::TextAlign::Center, Vector anchor = kCentre);
engine::UIImage& Image(SceneObject& o, engine::Sprite sprite, Colour colour);

// The root of a screen: a canvas drawn at `order`, shown or hidden at start.
SceneObject& Screen(engine::Scene& s, const char* name, int order, bool shown);
// A dark veil over the whole field behind a screen.
void Backdrop(SceneObject& root, Colour colour);

// The element pops in `delay` seconds after its screen is shown.
MenuItems& PopIn(SceneObject& element, float delay);

// A tinted rounded button with a centred label; `onClick` runs on every click. The face sits
// on a child so that a pulse can swell it while the button itself pops in.
struct ButtonParts {
    SceneObject* root;
    SceneObject* face;
    engine::UIText* label;
};
ButtonParts MakeButton(engine::Scene& s, const char* name, SceneObject& parent, Vector position,
                       Vector size, engine::Sprite sprite, Colour colour, const char* text,
                       float fontSize, Colour textColour, std::function<void()> onClick,
                       Vector anchor = kCentre);

// A click handler that calls `handler` on `screen` while the screen is still there.
template <class Screen, class Handler>
std::function<void()> Call(Screen& screen, Handler handler) {
    Ref<Screen> target = &screen;
    return [target, handler] {
        if (Screen* s = target.get()) (s->*handler)();
    };
}

// The play button of a screen: pops in, then keeps pulsing.
void Pulse(ButtonParts& play, float delay);

}  // namespace GameScene
