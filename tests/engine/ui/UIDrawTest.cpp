// What the canvases paint through the frame loop: after the world cameras and in sortingOrder,
// texts at their rect's edge or centre, opacity multiplied down the hierarchy.
#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UI.h"

namespace {

using engine::Colour;
using engine::TextAlign;
using engine::UIImage;
using engine::UIText;
using ui_test::AddCanvas;
using ui_test::AddElement;

class UIDrawTest : public ui_test::UIFixture {
protected:
    render_test::FakePainter& painter() { return backend.painter; }
};

TEST_F(UIDrawTest, CanvasesDrawOverTheWorldInSortingOrder) {
    Build([](engine::Scene& s) {
        auto& top = AddCanvas(s, "Top", 0.5f, 5);  // made first, drawn last
        AddElement(s, top.object(), "TopImage").object().AddComponent<UIImage>().colour =
            Colour::Red();
        auto& below = AddCanvas(s, "Below", 0.5f, -1);
        AddElement(s, below.object(), "BelowImage").object().AddComponent<UIImage>().colour =
            Colour(0, 0, 1);
        auto& off = AddCanvas(s, "Hidden", 0.5f, 9);
        AddElement(s, off.object(), "HiddenImage").object().AddComponent<UIImage>();
        off.object().SetActive(false);
        s.CreateObject("Camera").AddComponent<engine::Camera>();
        s.CreateObject("Brick").AddComponent<engine::SpriteRenderer>().colour = Colour(0, 1, 0);
    });
    Frames(1);
    // The camera clears and draws the brick; then one batch per canvas.
    ASSERT_EQ(painter().calls, "CTTT");
    EXPECT_EQ(painter().batches[0].vertices[0].colour, Colour(0, 1, 0));
    EXPECT_EQ(painter().batches[1].vertices[0].colour, Colour(0, 0, 1));
    EXPECT_EQ(painter().batches[2].vertices[0].colour, Colour::Red());
    // 200 × 100 canvas units at the centre of 1080 × 1920, on a 540 × 960 painter (y down).
    render_test::PixelBox box = render_test::BoxOf(painter().batches[2].vertices);
    EXPECT_FLOAT_EQ(box.minX, 220);
    EXPECT_FLOAT_EQ(box.maxX, 320);
    EXPECT_FLOAT_EQ(box.minY, 455);
    EXPECT_FLOAT_EQ(box.maxY, 505);

    scene->Find("Top")->GetComponent<engine::Canvas>()->sortingOrder = -5;
    Frames(1);
    ASSERT_EQ(painter().calls, "CTTT");
    EXPECT_EQ(painter().batches[1].vertices[0].colour, Colour::Red());
}

TEST_F(UIDrawTest, ChildrenDrawOverParentsAndInactiveOrDisabledOnesNot) {
    Build([](engine::Scene& s) {
        auto& canvas = AddCanvas(s, "Canvas");
        auto& panel = AddElement(s, canvas.object(), "Panel", 600, 600);
        panel.object().AddComponent<UIImage>().colour = Colour(0.1f, 0, 0);
        AddElement(s, panel.object(), "First").object().AddComponent<UIText>().text = "first";
        AddElement(s, panel.object(), "Second").object().AddComponent<UIImage>().colour =
            Colour(0.2f, 0, 0);
        AddElement(s, panel.object(), "Off").object().AddComponent<UIText>().text = "off";
        AddElement(s, panel.object(), "Disabled").object().AddComponent<UIText>().text = "disabled";
    });
    scene->Find("Off")->SetActive(false);
    scene->Find("Disabled")->GetComponent<UIText>()->enabled(false);
    Frames(1);
    ASSERT_EQ(painter().calls, "CTXT");  // no camera: cleared black, then the canvas
    EXPECT_EQ(painter().batches[0].vertices[0].colour, Colour(0.1f, 0, 0));
    EXPECT_EQ(painter().texts[0].text, "first");
    EXPECT_EQ(painter().batches[1].vertices[0].colour, Colour(0.2f, 0, 0));
}

TEST_F(UIDrawTest, TextSitsAtItsRectsEdgeOrCentreScaledWithTheElement) {
    Build([](engine::Scene& s) {
        auto& canvas = AddCanvas(s, "Canvas");
        auto& panel = AddElement(s, canvas.object(), "Panel", 1080, 400);
        auto& label = AddElement(s, panel.object(), "Label", 600, 120);
        label.anchorMin = label.anchorMax = label.pivot = {.5f, 1};
        label.anchoredPosition = {0, -100};
        auto& text = label.object().AddComponent<UIText>();
        text.text = "BEST: 12";
        text.fontSize = 80;
        text.bold = true;
        text.colour = Colour(1, 1, 0, 0.5f);
    });
    UIText& text = *scene->Find("Label")->GetComponent<UIText>();
    struct Case {
        TextAlign align;
        float x;
    };
    // The panel spans canvas y 760..1160; the label hangs 100 below its top, so it spans canvas
    // x 240..840 with its middle at y 1000 (from the bottom): on the half-size painter x 120..420
    // and y 960 - 500.
    for (Case c :
         {Case{TextAlign::Left, 120}, Case{TextAlign::Center, 270}, Case{TextAlign::Right, 420}}) {
        text.alignment = c.align;
        Frames(1);
        ASSERT_EQ(painter().texts.size(), 1u);
        const auto& drawn = painter().texts[0];
        EXPECT_EQ(drawn.text, "BEST: 12");
        EXPECT_FLOAT_EQ(drawn.x, c.x);
        EXPECT_FLOAT_EQ(drawn.y, 460);
        EXPECT_FLOAT_EQ(drawn.pixelHeight, 40);
        EXPECT_EQ(drawn.align, c.align);
        EXPECT_TRUE(drawn.bold);
        EXPECT_EQ(drawn.colour, Colour(1, 1, 0, 0.5f));
    }
    // Scaling the panel about its centre (canvas 540, 960) moves and grows the text.
    scene->Find("Panel")->transform().localScale = {1.5f, 1.5f, 1};
    text.alignment = TextAlign::Center;
    Frames(1);
    ASSERT_EQ(painter().texts.size(), 1u);
    EXPECT_FLOAT_EQ(painter().texts[0].y, 480 - 40 * 1.5f * 0.5f);
    EXPECT_FLOAT_EQ(painter().texts[0].pixelHeight, 60);
    // On a wider screen the same layout keeps its place relative to the canvas.
    backend.screenWidth = 1080;
    backend.screenHeight = 1920;
    scene->Find("Panel")->transform().localScale = {1, 1, 1};
    Frames(1);
    EXPECT_FLOAT_EQ(painter().texts[0].x, 540);
    EXPECT_FLOAT_EQ(painter().texts[0].y, 920);
    EXPECT_FLOAT_EQ(painter().texts[0].pixelHeight, 80);
}

TEST_F(UIDrawTest, OpacityMultipliesDownTheHierarchy) {
    Build([](engine::Scene& s) {
        auto& canvas = AddCanvas(s, "Canvas");
        auto& panel = AddElement(s, canvas.object(), "Panel", 600, 600);
        panel.object().AddComponent<UIImage>().alpha = 0.5f;
        auto& group = s.CreateObject("Group", &panel.transform());  // no graphic of its own
        auto& label = AddElement(s, group, "Label").object().AddComponent<UIText>();
        label.text = "7";
        label.alpha = 0.5f;
        label.colour = Colour(1, 1, 1, 0.8f);
    });
    UIImage& panel = *scene->Find("Panel")->GetComponent<UIImage>();
    UIText& label = *scene->Find("Label")->GetComponent<UIText>();
    EXPECT_FLOAT_EQ(label.effectiveAlpha(), 0.25f);
    Frames(1);
    ASSERT_EQ(painter().texts.size(), 1u);
    EXPECT_FLOAT_EQ(painter().batches[0].vertices[0].colour.a, 0.5f);
    EXPECT_FLOAT_EQ(painter().texts[0].colour.a, 0.2f);  // 0.8 × 0.5 × 0.5

    panel.alpha = 0;  // an element faded out takes everything under it along
    Frames(1);
    EXPECT_EQ(painter().calls, "C");
    EXPECT_FLOAT_EQ(label.effectiveAlpha(), 0);

    panel.alpha = 1;
    panel.enabled(false);  // a switched-off graphic neither draws nor fades its children
    Frames(1);
    EXPECT_EQ(painter().calls, "CX");
    EXPECT_FLOAT_EQ(painter().texts[0].colour.a, 0.4f);
}

}  // namespace
