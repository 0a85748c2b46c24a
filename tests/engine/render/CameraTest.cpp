// The camera: pointer pixels to world and back, independence from the window's letterbox bars,
// background clearing, switching cameras on and off, and camera order.
#include <gtest/gtest.h>

#include "engine/backend/Letterbox.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/SpriteRenderer.h"

using engine::Camera;
using engine::Colour;
using engine::Scene;
using engine::Vector;

namespace {

class CameraTest : public render_test::RenderTest {
protected:
    static void SetScreen(int w, int h) {
        engine::InputState state;
        state.screenWidth = w;
        state.screenHeight = h;
        engine::Input::Publish(state);
    }
    Camera* AddCamera(Scene& s, Vector at, float size) {
        auto& cam = s.CreateObject("Cam").AddComponent<Camera>();
        cam.transform().localPosition = at;
        cam.orthographicSize = size;
        return &cam;
    }
};

TEST_F(CameraTest, ScreenToWorldAndBack) {
    struct Case {
        Vector camera;
        float size;
        int screenW, screenH;
        Vector pixel;  // y from the bottom
        Vector world;
    };
    const Case cases[] = {
        {{0, 0}, 5, 540, 960, {270, 480}, {0, 0}},
        {{0, 0}, 5, 540, 960, {0, 0}, {-2.8125f, -5}},
        {{0, 0}, 5, 540, 960, {540, 960}, {2.8125f, 5}},
        {{3, -2, -10}, 10, 1080, 1920, {1080, 0}, {8.625f, -12}},
        // A wider screen shows more world sideways, never more height.
        {{0, 0}, 5, 600, 960, {600, 960}, {3.125f, 5}},
        {{1, 1}, 2, 270, 480, {135, 360}, {1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pixel " << c.pixel.x << "," << c.pixel.y << " on "
                                        << c.screenW << "x" << c.screenH);
        Camera* cam = nullptr;
        Build([&](Scene& s) { cam = AddCamera(s, c.camera, c.size); }, false);
        SetScreen(c.screenW, c.screenH);
        Vector world = cam->ScreenToWorldPoint(c.pixel);
        EXPECT_NEAR(world.x, c.world.x, 1e-4f);
        EXPECT_NEAR(world.y, c.world.y, 1e-4f);
        EXPECT_EQ(world.z, 0);
        Vector back = cam->WorldToScreenPoint(world);
        EXPECT_NEAR(back.x, c.pixel.x, 1e-3f);
        EXPECT_NEAR(back.y, c.pixel.y, 1e-3f);
    }
}

// Whatever the window, a pointer at the same place of the game area means the same world
// point, and a sprite there is painted under the pointer.
TEST_F(CameraTest, MappingDependsOnlyOnTheGameArea) {
    struct Case {
        int windowW, windowH;
    };
    const Case windows[] = {{540, 960}, {1080, 1920}, {800, 1080}, {1920, 1080}, {540, 1300}};
    const float fx = 0.25f, fy = 0.7f;  // of the game area, from its top-left corner
    const Vector expected{(fx - 0.5f) * 10 * 9 / 16, (0.5f - fy) * 10};

    for (const Case& c : windows) {
        SCOPED_TRACE(testing::Message() << c.windowW << "x" << c.windowH);
        const engine::PixelRect area = engine::FitAspect(c.windowW, c.windowH);
        engine::SpriteRenderer* marker = nullptr;
        Camera* cam = nullptr;
        Build(
            [&](Scene& s) {
                cam = AddCamera(s, {}, 5);
                marker = &s.CreateObject("Marker").AddComponent<engine::SpriteRenderer>();
                marker->size = {0.1f, 0.1f};
            },
            false);
        SetScreen(area.w, area.h);
        const float windowX = area.x + fx * area.w, windowY = area.y + fy * area.h;
        Vector world = cam->ScreenToWorldPoint(engine::ToPointerSpace(area, windowX, windowY));
        EXPECT_NEAR(world.x, expected.x, 0.02f);
        EXPECT_NEAR(world.y, expected.y, 0.02f);

        marker->transform().localPosition = world;
        painter = render_test::FakePainter(area.w, area.h);
        Frame();
        render_test::PixelBox box = render_test::BoxOf(painter.vertices());
        EXPECT_NEAR((box.minX + box.maxX) / 2 + area.x, windowX, 0.5f);
        EXPECT_NEAR((box.minY + box.maxY) / 2 + area.y, windowY, 0.5f);
    }
}

TEST_F(CameraTest, ClearsWithBackgroundAndStopsWhenSwitchedOff) {
    Camera* cam = nullptr;
    Build(
        [&](Scene& s) {
            cam = AddCamera(s, {}, 5);
            cam->backgroundColour = Colour::Hex(0x203040);
            s.CreateObject("Sprite").AddComponent<engine::SpriteRenderer>();
        },
        false);
    Frame();
    EXPECT_EQ(painter.calls, "CT");
    EXPECT_EQ(painter.clears.at(0), Colour::Hex(0x203040));
    EXPECT_EQ(Camera::main(), cam);

    cam->enabled(false);
    Frame();
    EXPECT_EQ(painter.calls, "C");
    EXPECT_EQ(painter.clears.at(0), Colour::Black());
    EXPECT_EQ(Camera::main(), nullptr);

    cam->enabled(true);
    cam->backgroundColour = Colour::Red();  // the warning flash changes it at run time
    Frame();
    EXPECT_EQ(painter.calls, "CT");
    EXPECT_EQ(painter.clears.at(0), Colour::Red());
}

// The shop camera is switched on over the game camera: it draws last and covers it, while the
// game camera stays main.
TEST_F(CameraTest, CamerasDrawByDepthAndMainIsTheFirstSwitchedOn) {
    Camera *game = nullptr, *shop = nullptr;
    Build(
        [&](Scene& s) {
            shop = AddCamera(s, {100, 0}, 5);
            shop->depth = 1;
            shop->backgroundColour = Colour::Hex(0x111111);
            shop->enabled(false);
            game = AddCamera(s, {}, 5);
            game->backgroundColour = Colour::Hex(0x222222);
            s.CreateObject("Item")
                .AddComponent<engine::SpriteRenderer>()
                .transform()
                .localPosition = {100, 0};
        },
        false);
    Frame();
    EXPECT_EQ(painter.calls, "CT");
    EXPECT_EQ(Camera::main(), game);

    shop->enabled(true);
    Frame();
    EXPECT_EQ(painter.calls, "CTCT");
    ASSERT_EQ(painter.clears.size(), 2u);
    EXPECT_EQ(painter.clears[0], Colour::Hex(0x222222));
    EXPECT_EQ(painter.clears[1], Colour::Hex(0x111111));
    // Seen by the shop camera, the item sits in the middle of the view.
    render_test::PixelBox box = render_test::BoxOf(painter.batches.at(1).vertices);
    EXPECT_NEAR((box.minX + box.maxX) / 2, 270, 1e-3f);
    EXPECT_EQ(Camera::main(), game);
}

}  // namespace
