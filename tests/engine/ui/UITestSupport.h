// A scene on the real frame loop whose backend paints into a recording painter and whose
// pointer follows a list of steps, one per frame; plus builders for canvases and elements.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/loop/FrameLoop.h"
#include "engine/render/FakePainter.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIText.h"
#include "support/SceneFixture.h"
#include "support/TestBackend.h"

namespace ui_test {

struct PointerStep {
    enum Kind { Free, Down, Held, Up, Tap } kind = Free;
    engine::Vector position;  // screen pixels, y from the bottom
};

class PaintingBackend : public testing_support::TestBackend {
public:
    render_test::FakePainter painter;
    int screenWidth = 540, screenHeight = 960;
    std::vector<PointerStep> steps;  // one per frame; after the last the pointer stays free
    size_t next = 0;

    void PollInput(engine::InputState& s) override {
        s.screenWidth = screenWidth;
        s.screenHeight = screenHeight;
        PointerStep step = next < steps.size() ? steps[next++] : PointerStep{};
        s.pointerPosition = step.position;
        s.pointerDown = step.kind == PointerStep::Down || step.kind == PointerStep::Tap;
        s.pointerUp = step.kind == PointerStep::Up || step.kind == PointerStep::Tap;
        s.pointerHeld = step.kind == PointerStep::Down || step.kind == PointerStep::Held;
    }
    engine::Painter* BeginPaint() override {
        painter = render_test::FakePainter(screenWidth, screenHeight);
        return &painter;
    }
};

class UIFixture : public testing_support::SceneFixtureOn<PaintingBackend> {
protected:
    // Sets the screen size and runs a frame, so Input and Screen report it.
    void Screen(int width, int height) {
        backend.screenWidth = width;
        backend.screenHeight = height;
        Frames(1);
    }
};

inline engine::Canvas& AddCanvas(engine::Scene& s, const std::string& name, float match = 0.5f,
                                 int sortingOrder = 0) {
    auto& canvas = s.CreateObject(name).AddComponent<engine::Canvas>();
    canvas.matchWidthOrHeight = match;
    canvas.sortingOrder = sortingOrder;
    return canvas;
}

// An element pinned to its parent's centre, `w` × `h` canvas units.
inline engine::UIRect& AddElement(engine::Scene& s, engine::SceneObject& parent,
                                  const std::string& name, float w = 200, float h = 100) {
    auto& rect = s.CreateObject(name, &parent.transform()).AddComponent<engine::UIRect>();
    rect.sizeDelta = {w, h};
    return rect;
}

}  // namespace ui_test
