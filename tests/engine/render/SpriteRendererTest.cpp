// Sprite renderers and world texts: draw order, what is left out, world bounds, batching and
// where texts land.
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/RenderTestSupport.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"

using engine::Colour;
using engine::Scene;
using engine::SceneObject;
using engine::SpriteRenderer;
using engine::Vector;

namespace {

using SpriteRendererTest = render_test::RenderTest;

// Each quad is six vertices; its colour tells which renderer drew it.
std::vector<Colour> QuadColours(const render_test::FakePainter& painter) {
    // Works on the batches joined in call order, so the result is the paint order across the whole
    // frame, however the quads were split into calls. Texts are recorded separately and do not
    // show up here.
    std::vector<Colour> colours;
    std::vector<engine::PaintVertex> vs = painter.vertices();
    for (size_t i = 0; i + 6 <= vs.size(); i += 6) colours.push_back(vs[i].colour);
    return colours;
}

TEST_F(SpriteRendererTest, DrawsBySortingOrderThenCreation) {
    // Each renderer gets its own colour, because the painted vertices carry no other sign of who
    // drew them.
    const Colour a = Colour::Hex(0x0000A0), b = Colour::Hex(0x0000B0), c = Colour::Hex(0x0000C0),
                 d = Colour::Hex(0x0000D0), e = Colour::Hex(0x0000E0);
    SpriteRenderer* dr = nullptr;
    Build([&](Scene& s) {
        auto add = [&](Colour colour, int order) {
            auto& r = s.CreateObject("S").AddComponent<SpriteRenderer>();
            r.colour = colour;
            r.sortingOrder = order;
            return &r;
        };
        // Created as a, b, c, d, e with orders 1, 0, 1, -1, 0. Sorting gives d first, then b and e
        // at 0, then a and c at 1, with creation order deciding inside each pair.
        add(a, 1);
        add(b, 0);
        add(c, 1);
        dr = add(d, -1);
        add(e, 0);
    });
    Frame();
    EXPECT_EQ(QuadColours(painter), (std::vector<Colour>{d, b, e, a, c}));
    // Untextured quads in a row go to the painter as one call.
    EXPECT_EQ(painter.calls, "CT");

    // The order is changed after the scene has already been drawn, so a draw list sorted once and
    // kept would still show d first.
    dr->sortingOrder = 5;
    Frame();
    EXPECT_EQ(QuadColours(painter), (std::vector<Colour>{b, e, a, c, d}));

    // Switched off and on again, a renderer keeps its place among equals.
    dr->sortingOrder = 0;
    // The frame between the two switches makes the renderer really miss a draw before it returns.
    // With b, d and e now all at order 0, creation order puts d in the middle; a renderer simply
    // appended when switched on would give b, e, d.
    dr->enabled(false);
    Frame();
    dr->enabled(true);
    Frame();
    EXPECT_EQ(QuadColours(painter), (std::vector<Colour>{b, d, e, a, c}));
}

TEST_F(SpriteRendererTest, ACopyDrawsAfterEverythingMadeBeforeIt) {
    SceneObject *tmpl = nullptr, *later = nullptr;
    Build([&](Scene& s) {
        tmpl = &s.CreateTemplate("T");
        tmpl->AddComponent<SpriteRenderer>().colour = Colour::Red();
        later = &s.CreateObject("Later");
        later->AddComponent<SpriteRenderer>().colour = Colour::Black();
    });
    // The template was made before Later, but its copy is made after it. Black before red shows
    // that the copy takes its place from its own creation and not from the template's. Exactly two
    // quads also shows that the template itself is not drawn.
    engine::Instantiate(*tmpl, {1, 0}, 0);
    Frame();
    EXPECT_EQ(QuadColours(painter), (std::vector<Colour>{Colour::Black(), Colour::Red()}));
}

TEST_F(SpriteRendererTest, HiddenRenderersAreNotDrawn) {
    struct Case {
        const char* name;
        // Receives all three so that one signature serves every case; each lambda uses just the
        // one it hides through.
        std::function<void(SceneObject& parent, SceneObject& obj, SpriteRenderer& r)> hide;
    };
    const Case cases[] = {
        {"renderer disabled",
         [](SceneObject&, SceneObject&, SpriteRenderer& r) { r.enabled(false); }},
        {"object inactive",
         [](SceneObject&, SceneObject& o, SpriteRenderer&) { o.SetActive(false); }},
        {"parent inactive",
         [](SceneObject& p, SceneObject&, SpriteRenderer&) { p.SetActive(false); }},
        {"destroyed this frame",
         [](SceneObject&, SceneObject& o, SpriteRenderer&) { engine::Destroy(o); }},
        {"parent destroyed",
         [](SceneObject& p, SceneObject&, SpriteRenderer&) { engine::Destroy(p); }},
        {"transparent", [](SceneObject&, SceneObject&, SpriteRenderer& r) { r.colour.a = 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject *parent = nullptr, *obj = nullptr;
        SpriteRenderer* r = nullptr;
        Build([&](Scene& s) {
            parent = &s.CreateObject("Parent");
            obj = &s.CreateObject("Child", &parent->transform());
            r = &obj->AddComponent<SpriteRenderer>();
        });
        Frame();
        // The sprite must be visible first, otherwise the later checks would pass even if hiding
        // did nothing.
        ASSERT_EQ(painter.vertices().size(), 6u);
        c.hide(*parent, *obj, *r);
        // The very next draw must already leave the sprite out, with the camera's clear as the
        // only call. The second frame comes after EndFrame has run, so it also catches a sprite
        // that returns once the scene has done its end-of-frame work.
        Frame();
        EXPECT_EQ(painter.calls, "C");
        Frame();
        EXPECT_EQ(painter.calls, "C");
    }
}

TEST_F(SpriteRendererTest, DelayedDestroyDrawsUntilItsTime) {
    SceneObject* obj = nullptr;
    Build([&](Scene& s) {
        obj = &s.CreateObject("Effect");
        obj->AddComponent<SpriteRenderer>();
    });
    // Half a second is 30 frames. After 20 frames the sprite is still painted, and after 40 it is
    // gone; both checks stay 10 frames away from the limit, so rounding cannot tip them.
    engine::Destroy(*obj, 0.5f);
    Frames(20);
    EXPECT_EQ(painter.calls, "CT");
    Frames(20);
    EXPECT_EQ(painter.calls, "C");
}

TEST_F(SpriteRendererTest, BoundsFollowWorldScaleParentAndRotation) {
    // Expected boxes are worked out by hand. With parent scale 2 at x = 10, a child at x = 1 has
    // its centre at 10 + 1 * 2 = 12 and is 2 wide, hence 11 to 13. A parent turned by 90 moves a
    // child from (2, 0) to (0, 2) and stands its 2 by 1 quad upright, hence y from 1 to 3. The
    // mirrored case checks that a negative scale still gives min below max.
    struct Case {
        const char* name;
        Vector parentPosition, parentScale;
        float parentRotation;
        Vector position, scale;
        float rotation;
        Vector size;
        Vector min, max;
    };
    // clang-format off
    const Case cases[] = {
        // name                         parent pos  parent scale  rot  pos      scale        rot  size          min            max
        {"own scale",                   {},         {1, 1, 1},    0,   {1, 2},  {2, 3, 1},    0,  {1, 1},       {0, 0.5f},     {2, 3.5f}},
        {"size and scale",              {},         {1, 1, 1},    0,   {},      {4, 4, 1},    0,  {0.5f, 0.25f},{-1, -0.5f},   {1, 0.5f}},
        {"parent scale and position",   {10, 0},    {2, 2, 1},    0,   {1, 0},  {1, 0.5f, 1}, 0,  {1, 1},       {11, -0.5f},   {13, 0.5f}},
        {"turned a quarter",            {},         {1, 1, 1},    0,   {},      {1, 1, 1},    90, {2, 1},       {-0.5f, -1},   {0.5f, 1}},
        {"parent turned",               {},         {1, 1, 1},    90,  {2, 0},  {1, 1, 1},    0,  {2, 1},       {-0.5f, 1},    {0.5f, 3}},
        {"mirrored",                    {},         {1, 1, 1},    0,   {},      {-2, 1, 1},   0,  {1, 1},       {-1, -0.5f},   {1, 0.5f}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpriteRenderer* r = nullptr;
        Build([&](Scene& s) {
            SceneObject& parent = s.CreateObject("Parent");
            parent.transform().localPosition = c.parentPosition;
            parent.transform().localScale = c.parentScale;
            parent.transform().localRotation = c.parentRotation;
            SceneObject& obj = s.CreateObject("Sprite", &parent.transform());
            obj.transform().localPosition = c.position;
            obj.transform().localScale = c.scale;
            obj.transform().localRotation = c.rotation;
            r = &obj.AddComponent<SpriteRenderer>();
            r->size = c.size;
        });
        // Read before any frame has run, so the bounds must come from the transforms as they are
        // now and cannot depend on an earlier draw.
        engine::Bounds b = r->bounds();
        EXPECT_NEAR(b.min.x, c.min.x, 1e-4f);
        EXPECT_NEAR(b.min.y, c.min.y, 1e-4f);
        EXPECT_NEAR(b.max.x, c.max.x, 1e-4f);
        EXPECT_NEAR(b.max.y, c.max.y, 1e-4f);

        // The painted quad covers exactly the bounds (camera: 96 pixels a unit, origin centred).
        Frame();
        render_test::PixelBox px = render_test::BoxOf(painter.vertices());
        EXPECT_NEAR(px.minX, 270 + c.min.x * 96, 0.01f);
        EXPECT_NEAR(px.maxX, 270 + c.max.x * 96, 0.01f);
        // Pixel y grows downwards while world y grows upwards, so the top of the bounds gives the
        // smallest pixel y. In the first case max.y = 3.5 lands at 480 - 336 = 144 and min.y = 0.5
        // at 480 - 48 = 432.
        EXPECT_NEAR(px.minY, 480 - c.max.y * 96, 0.01f);
        EXPECT_NEAR(px.maxY, 480 - c.min.y * 96, 0.01f);
    }
}

// A layer goes out as one call per picture, in the order the pictures first appear in it; the
// last picture of a layer runs on into the next layer while that one starts with it.
TEST_F(SpriteRendererTest, SpritesGoToThePainterWithTheirImage) {
    // One sprite value is shared by all the textured renderers, and the checks below compare image
    // pointers, not picture contents.
    const engine::Sprite ball = engine::Sprite::Circle();
    Build([&](Scene& s) {
        s.CreateObject("A").AddComponent<SpriteRenderer>().sprite = ball;
        s.CreateObject("B").AddComponent<SpriteRenderer>().sprite = ball;
        s.CreateObject("Plain").AddComponent<SpriteRenderer>();
        // C is made after Plain but shares its layer, so it joins the call of A and B and is
        // painted before Plain. Creation order therefore holds within a picture, not between
        // different pictures of one layer.
        s.CreateObject("C").AddComponent<SpriteRenderer>().sprite = ball;
        auto& above = s.CreateObject("Above").AddComponent<SpriteRenderer>();
        above.sortingOrder = 1;
        auto& top = s.CreateObject("Top").AddComponent<SpriteRenderer>();
        // Top has the same picture as the first call but cannot join it, since it would then be
        // painted beneath Plain and Above. This is what makes the third call necessary.
        top.sortingOrder = 2;
        top.sprite = ball;
    });
    Frame();
    EXPECT_EQ(painter.calls, "CTTT");
    ASSERT_EQ(painter.batches.size(), 3u);
    EXPECT_EQ(painter.batches[0].image, ball.image.get());
    EXPECT_EQ(painter.batches[0].vertices.size(), 18u);
    EXPECT_EQ(painter.batches[1].image, nullptr);
    EXPECT_EQ(painter.batches[1].vertices.size(), 12u);  // Plain, and Above on top of it
    EXPECT_EQ(painter.batches[2].image, ball.image.get());
    EXPECT_EQ(painter.batches[2].vertices.size(), 6u);
    // Texture coordinates: the picture's top-left corner at the quad's top-left.
    const engine::PaintVertex& first = painter.batches[0].vertices[0];
    EXPECT_EQ(first.u, 0);
    EXPECT_EQ(first.v, 0);
    // A sits at the origin, which is pixel (270, 480), so a corner left of and above that point is
    // the quad's top-left on screen.
    EXPECT_LT(first.x, 270);
    EXPECT_LT(first.y, 480);
}

TEST_F(SpriteRendererTest, WorldTextIsCentredOnTheObjectsScreenPosition) {
    engine::WorldText* text = nullptr;
    Build([&](Scene& s) {
        SceneObject& brick = s.CreateObject("Brick");
        brick.transform().localPosition = {1, -2};
        brick.transform().localScale = {2, 2, 1};
        brick.AddComponent<SpriteRenderer>();
        SceneObject& label = s.CreateObject("Life", &brick.transform());
        // The offset is in the brick's local units. Its scale of 2 turns 0.5 into 1, so the
        // label's world position is (2, -2), which is pixel (462, 672). The same scale applies to
        // the font height: 0.25 * 2 * 96 = 48 pixels.
        label.transform().localPosition = {0.5f, 0};
        text = &label.AddComponent<engine::WorldText>();
        text->text = "7";
        text->fontHeight = 0.25f;
        text->colour = Colour::Black();
    });
    Frame();
    // The text keeps its place after the brick drawn before it.
    EXPECT_EQ(painter.calls, "CTX");
    ASSERT_EQ(painter.texts.size(), 1u);
    // This refers into the painter's record, which the next Frame clears, so it must not be used
    // after that call.
    const auto& t = painter.texts[0];
    EXPECT_EQ(t.text, "7");
    EXPECT_EQ(t.align, engine::TextAlign::Center);
    EXPECT_NEAR(t.x, 270 + 2 * 96, 1e-3f);
    EXPECT_NEAR(t.y, 480 + 2 * 96, 1e-3f);
    EXPECT_NEAR(t.pixelHeight, 0.25f * 2 * 96, 1e-3f);
    EXPECT_EQ(t.colour, Colour::Black());

    // An empty text makes no painter call at all, so only the brick is left after the clear.
    text->text = "";
    Frame();
    EXPECT_EQ(painter.calls, "CT");
}

}  // namespace
