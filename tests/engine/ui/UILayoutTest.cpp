// Where elements land: anchors, pivot, position and size against the canvas at two screen
// sizes, the reference-resolution scale, scales and turns taken from the Transform, and hits.
#include <gtest/gtest.h>

#include "UITestSupport.h"

namespace {

using engine::UIRect;
using engine::UIRectArea;
using engine::Vector;
using ui_test::AddCanvas;
using ui_test::AddElement;

void ExpectRect(const UIRectArea& r, const UIRectArea& want) {
    EXPECT_NEAR(r.x, want.x, 1e-3f);
    EXPECT_NEAR(r.y, want.y, 1e-3f);
    EXPECT_NEAR(r.width, want.width, 1e-3f);
    EXPECT_NEAR(r.height, want.height, 1e-3f);
}

struct LayoutCase {
    const char* name;
    Vector anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    UIRectArea onSmall;  // screen pixels on 540 × 960 (half the 1080 × 1920 reference)
    UIRectArea onTall;   // screen pixels on 1080 × 2400, matched by width (scale 1)
};

class UILayoutTest : public ui_test::UIFixture {};

TEST_F(UILayoutTest, AnchorsPivotAndSizePlaceTheRectAtBothScreenSizes) {
    const LayoutCase cases[] = {
        {"pinned at the centre",
         {.5f, .5f},
         {.5f, .5f},
         {.5f, .5f},
         {},
         {200, 100},
         {220, 455, 100, 50},
         {440, 1150, 200, 100}},
        {"top-right corner, pivot in that corner",
         {1, 1},
         {1, 1},
         {1, 1},
         {-20, -30},
         {100, 50},
         {480, 920, 50, 25},
         {960, 2320, 100, 50}},
        {"bottom strip stretched in x",
         {0, 0},
         {1, 0},
         {.5f, 0},
         {0, 10},
         {-40, 150},
         {10, 5, 520, 75},
         {20, 10, 1040, 150}},
        // The size shrinks away from the pivot: here the top-left corner stays put.
        {"stretched both ways, pivot top-left",
         {0, 0},
         {1, 1},
         {0, 1},
         {0, 0},
         {-20, -20},
         {0, 10, 530, 950},
         {0, 20, 1060, 2380}},
        {"anchor box over the left half",
         {0, .25f},
         {.5f, .75f},
         {.5f, .5f},
         {5, 0},
         {0, 0},
         {2.5f, 240, 270, 480},
         {5, 600, 540, 1200}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        UIRect* rect = nullptr;
        Build([&](engine::Scene& s) {
            auto& canvas = AddCanvas(s, "Canvas", 0);
            rect = &AddElement(s, canvas.object(), "Element");
            rect->anchorMin = c.anchorMin;
            rect->anchorMax = c.anchorMax;
            rect->pivot = c.pivot;
            rect->anchoredPosition = c.anchoredPosition;
            rect->sizeDelta = c.sizeDelta;
        });
        Screen(540, 960);
        ExpectRect(rect->screenRect(), c.onSmall);
        Screen(1080, 2400);
        ExpectRect(rect->screenRect(), c.onTall);
    }
}

TEST_F(UILayoutTest, ChildrenAreLaidOutInTheirParentsRectThroughPlainObjects) {
    UIRect *parent = nullptr, *child = nullptr;
    Build([&](engine::Scene& s) {
        auto& canvas = AddCanvas(s, "Canvas", 0);
        parent = &AddElement(s, canvas.object(), "Panel", 400, 400);
        // An object without a rect in between passes its parent's rect through.
        auto& group = s.CreateObject("Group", &parent->transform());
        child = &AddElement(s, group, "Corner", 50, 50);
        child->anchorMin = child->anchorMax = child->pivot = {0, 0};
        child->anchoredPosition = {10, 20};
    });
    Screen(540, 960);
    ExpectRect(child->canvasRect(), {350, 780, 50, 50});
    ExpectRect(child->screenRect(), {175, 390, 25, 25});
    EXPECT_EQ(child->canvas(), parent->canvas());
    ASSERT_NE(child->canvas(), nullptr);
}

TEST_F(UILayoutTest, ReferenceResolutionScalesToTheScreenByWidthHeightOrABlend) {
    struct Case {
        float width, height, match, scale;
        Vector size;
    };
    const Case cases[] = {
        {540, 960, 0.5f, 0.5f, {1080, 1920}},  // the reference aspect: every match agrees
        {1080, 1920, 1, 1, {1080, 1920}},
        {1080, 2400, 0, 1, {1080, 2400}},         // taller phone matched by width
        {1080, 2400, 1, 1.25f, {864, 1920}},      // ... and by height
        {1080, 1080, 0.5f, 0.75f, {1440, 1440}},  // the geometric mean of 1 and 0.5625
    };
    Build([](engine::Scene& s) { AddCanvas(s, "Canvas"); });
    engine::Canvas& canvas = *scene->Find("Canvas")->GetComponent<engine::Canvas>();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " match " << c.match);
        canvas.matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas.ScaleFactor(c.width, c.height), c.scale, 1e-4f);
        Vector size = canvas.Size(c.width, c.height);
        EXPECT_NEAR(size.x, c.size.x, 0.05f);
        EXPECT_NEAR(size.y, c.size.y, 0.05f);
    }
    canvas.referenceResolution = {0, 0};  // a broken reference does not divide by zero
    EXPECT_EQ(canvas.ScaleFactor(540, 960), 1);
}

TEST_F(UILayoutTest, TransformScaleTurnsAboutThePivotAndCarriesToChildren) {
    UIRect *rect = nullptr, *child = nullptr;
    Build([&](engine::Scene& s) {
        auto& canvas = AddCanvas(s, "Canvas");
        rect = &AddElement(s, canvas.object(), "Element", 200, 100);
        child = &AddElement(s, rect->object(), "Child", 20, 20);
        child->anchorMin = child->anchorMax = {1, 1};
        child->transform().localPosition = {500, 500};  // not part of the layout
    });
    Screen(540, 960);
    engine::Transform& t = rect->transform();
    t.localScale = {2, 2, 1};
    ExpectRect(rect->canvasRect(), {340, 860, 400, 200});
    ExpectRect(child->canvasRect(), {720, 1040, 40, 40});  // the parent's corner, twice as big
    rect->pivot = {0, 0};  // the pivot stays on the anchor point and the rect grows from it
    ExpectRect(rect->canvasRect(), {540, 960, 400, 200});
    // The effects write a zero depth into the scale; only x and y count.
    t.localScale = {1, 1, 0};
    rect->pivot = {.5f, .5f};
    ExpectRect(rect->canvasRect(), {440, 910, 200, 100});
    EXPECT_TRUE(rect->ContainsScreenPoint({270, 480}));
}

TEST_F(UILayoutTest, HitsFollowScaleAndRotationAndAZeroScaleContainsNothing) {
    UIRect* rect = nullptr;
    Build([&](engine::Scene& s) {
        rect = &AddElement(s, AddCanvas(s, "Canvas").object(), "Element", 200, 100);
    });
    Screen(540, 960);  // the element spans screen x 220..320, y 455..505
    const Vector centre{270, 480};
    EXPECT_TRUE(rect->ContainsScreenPoint(centre + Vector{45, 0}));
    EXPECT_FALSE(rect->ContainsScreenPoint(centre + Vector{0, 40}));
    rect->transform().localRotation = 90;  // now tall and thin
    EXPECT_FALSE(rect->ContainsScreenPoint(centre + Vector{45, 0}));
    EXPECT_TRUE(rect->ContainsScreenPoint(centre + Vector{0, 40}));
    rect->transform().localRotation = 0;
    rect->transform().localScale = {0, 0, 0};
    EXPECT_FALSE(rect->ContainsScreenPoint(centre));
}

}  // namespace
