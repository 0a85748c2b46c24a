/*
 * Assembles the elements of a screen out of scene objects and engine UI components. Screen makes
 * the root canvas; Node hangs a placed rectangle under a parent, and Text, Image and MakeButton
 * put content on such rectangles. PopIn and Pulse then attach the entry animation, whose effect
 * components sit on the element itself or on its face. The returned references let a builder
 * adjust what was made or hand it to a screen's component.
 */
#include "game/scene/ScreenKit.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIRect.h"
#include "game/uianim/EffectPlst.h"
#include "game/uianim/MenuCan.h"
#include "game/uianim/ZoomExpand.h"

using engine::Scene;

namespace GameScene {
namespace {

// A swing of 0.14 at speed 7 makes the quick entry; Pulse uses 0.06 at 0.28, a speed 25 times
// lower.
ZoomExpand& Zoom(SceneObject& o) {
    auto& zoom = o.AddComponent<ZoomExpand>();
    zoom.enlargmentVelocity = 7;
    zoom.maxDilatationOffset = 0.14f;
    return zoom;
}

}  // namespace

// Equal minimum and maximum anchors pin the element to one point, so size is its real size and
// position an offset from that point: {0, -66} at kTop lies 66 units below the parent's top edge.
SceneObject& Node(Scene& s, const char* name, SceneObject& parent, Vector position, Vector size,
                  Vector anchor) {
    SceneObject& o = s.CreateObject(name, &parent.transform());
    auto& rect = o.AddComponent<engine::UIRect>();
    rect.anchorMin = rect.anchorMax = anchor;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return o;
}

engine::UIText& Text(Scene& s, const char* name, SceneObject& parent, Vector position,
                     float fontSize, Colour colour, std::string text, bool bold,
                     engine::TextAlign align, Vector anchor) {
    // The box is 900 wide whatever the text and 1.3 times the font size high: size 40 gives 52.
    SceneObject& o = Node(s, name, parent, position, {900, fontSize * 1.3f}, anchor);
    auto& label = o.AddComponent<engine::UIText>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.colour = colour;
    label.bold = bold;
    label.alignment = align;
    return label;
}

engine::UIImage& Image(SceneObject& o, engine::Sprite sprite, Colour colour) {
    auto& image = o.AddComponent<engine::UIImage>();
    image.sprite = std::move(sprite);
    image.colour = colour;
    return image;
}

SceneObject& Screen(Scene& s, const char* name, int order, bool shown) {
    SceneObject& root = s.CreateObject(name);
    root.AddComponent<engine::Canvas>().sortingOrder = order;
    root.AddComponent<MenuCan>();
    root.SetActive(shown);
    return root;
}

void Backdrop(SceneObject& root, Colour colour) {
    SceneObject& veil = root.scene().CreateObject("Backdrop", &root.transform());
    veil.AddComponent<engine::UIRect>().FillParent();
    Image(veil, {}, colour);
}

// Assigns the effect list outright, so further effects must be added after this call, as Pulse
// does.
MenuItems& PopIn(SceneObject& element, float delay) {
    auto& item = element.AddComponent<MenuItems>();
    item.secondsToWaitToStart = delay;
    item.spawnEffects = {&Zoom(element)};
    return item;
}

ButtonParts MakeButton(Scene& s, const char* name, SceneObject& parent, Vector position,
                       Vector size, engine::Sprite sprite, Colour colour, const char* text,
                       float fontSize, Colour textColour, std::function<void()> onClick,
                       Vector anchor) {
    ButtonParts parts{};
    parts.root = &Node(s, name, parent, position, size, anchor);
    parts.face = &s.CreateObject("Face", &parts.root->transform());
    parts.face->AddComponent<engine::UIRect>().FillParent();
    Image(*parts.face, std::move(sprite), colour);
    parts.face->AddComponent<engine::Button>().AddListener(std::move(onClick));
    parts.label = &Text(s, "Label", *parts.face, {0, 6}, fontSize, textColour, text);
    return parts;
}

void Pulse(ButtonParts& play, float delay) {
    auto& item = PopIn(*play.root, delay);
    auto& pulse = play.face->AddComponent<EffectPlst>();
    pulse.enlargmentVelocity = 0.28f;
    pulse.maxDilatationOffset = 0.06f;
    item.spawnEffects.push_back(&pulse);
}

}  // namespace GameScene
