// Draws a real scene into the headless backend's offscreen frame and reads the pixels back.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/backend/HeadlessScene.h"
#include "engine/backend/sdl/SdlPainter.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"

namespace {

using namespace engine;
namespace fs = std::filesystem;

constexpr uint32_t kBackground = 0x102040;

struct Rgb {
    int r, g, b;
};
Rgb RgbOf(uint32_t argb) {
    return {int(argb >> 16 & 255), int(argb >> 8 & 255), int(argb & 255)};
}

bool Near(uint32_t argb, uint32_t rgb, int tolerance = 3) {
    Rgb a = RgbOf(argb), b = RgbOf(rgb);
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// Left half magenta, right half cyan: shows the texture is sampled the right way round.
std::shared_ptr<Image> TwoToneImage() {
    auto image = std::make_shared<Image>();
    image->width = image->height = 8;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) image->pixels.push_back(x < 4 ? 0xFFFF00FFu : 0xFF00FFFFu);
    return image;
}

fs::path TempFolder() {
    fs::path dir = fs::temp_directory_path() / ("zintra-backend-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    return dir;
}

class OffscreenDrawTest : public backend_test::HeadlessScene {
protected:
    void SetUp() override {
        SceneFixtureOn::SetUp();
        std::string error;
        ASSERT_TRUE(backend.EnableDrawing(error)) << error;
    }

    Image frame;
    uint32_t At(int x, int y) const { return frame.pixels[size_t(y) * frame.width + x]; }
};

// Camera at the origin, half height 5 on 960 pixels: 96 pixels per unit, world (x, y) at pixel
// (270 + 96x, 480 - 96y).
void BuildScene(Scene& s, std::shared_ptr<Image> twoTone) {
    s.CreateObject("Camera").AddComponent<Camera>().backgroundColour = Colour::Hex(kBackground);
    auto sprite = [&](const char* name, Vector at, Colour colour) -> SpriteRenderer& {
        SceneObject& o = s.CreateObject(name);
        o.transform().localPosition = at;
        auto& r = o.AddComponent<SpriteRenderer>();
        r.colour = colour;
        return r;
    };
    sprite("Red", {-1.5f, 3}, Colour::Red());
    sprite("Green", {1.5f, 3}, Colour(0, 1, 0));
    auto& tex = sprite("TwoTone", {0, 0}, Colour::White());
    tex.sprite = Sprite{twoTone};
    tex.size = {1.5f, 1.5f};

    SceneObject& label = s.CreateObject("Score");
    label.transform().localPosition = {0, -2.5f};
    auto& text = label.AddComponent<WorldText>();
    text.text = "SCORE 42";
    text.fontHeight = 0.8f;
    text.bold = true;

    SceneObject& burst = s.CreateObject("Burst");
    burst.transform().localPosition = {0, -4};
    auto& particles = burst.AddComponent<ParticleSystem>();
    particles.startColour = Colour::Hex(0xFF8000);
    particles.startSize = 0.5f;
    particles.startSpeed = {1.5f, 2.5f};
    particles.startLifetime = 5;
    particles.burstCount = 30;
}

TEST_F(OffscreenDrawTest, SpritesTextAndParticlesLandWhereTheCameraPutsThem) {
    auto twoTone = TwoToneImage();
    Build([&](Scene& s) { BuildScene(s, twoTone); });
    Frames(6);
    ASSERT_TRUE(backend.ReadFrame(frame));
    ASSERT_EQ(frame.width, 540);
    ASSERT_EQ(frame.height, 960);

    EXPECT_TRUE(Near(At(126, 192), 0xFF0000)) << std::hex << At(126, 192);
    EXPECT_TRUE(Near(At(414, 192), 0x00FF00)) << std::hex << At(414, 192);
    // Just inside and just outside the red square's edges (pixels 78..174).
    EXPECT_TRUE(Near(At(80, 192), 0xFF0000));
    EXPECT_TRUE(Near(At(172, 192), 0xFF0000));
    EXPECT_TRUE(Near(At(74, 192), kBackground));
    EXPECT_TRUE(Near(At(126, 140), kBackground));

    // The textured quad spans 270 +- 72 (the first copy has size 1, the second 1.5).
    EXPECT_TRUE(Near(At(215, 480), 0xFF00FF, 8)) << std::hex << At(215, 480);
    EXPECT_TRUE(Near(At(325, 480), 0x00FFFF, 8)) << std::hex << At(325, 480);
    EXPECT_TRUE(Near(At(190, 480), kBackground));

    // The burst from (270, 864) after six frames: 0.15 to 0.25 units out, so orange spreads
    // wider than one particle (48 pixels) yet stays near its origin.
    int orangeMinX = 540, orangeMaxX = -1, orangeFar = 0;
    for (int y = 700; y < 960; ++y) {
        for (int x = 0; x < 540; ++x) {
            Rgb p = RgbOf(At(x, y));
            if (p.r < 200 || p.g < 60 || p.g > 180 || p.b > 100) continue;
            orangeMinX = std::min(orangeMinX, x);
            orangeMaxX = std::max(orangeMaxX, x);
            if (std::hypot(x - 270, y - 864) > 60) ++orangeFar;
        }
    }
    EXPECT_GT(orangeMaxX - orangeMinX, 60);
    EXPECT_EQ(orangeFar, 0);

    // The score text, 0.8 units = 77 pixels tall on row 720: white pixels on its line only,
    // spread over the width the painter measures for it.
    auto white = [&](int x, int y) {
        Rgb c = RgbOf(At(x, y));
        return c.r > 200 && c.g > 200 && c.b > 200;
    };
    int minX = 540, maxX = -1, rowsOutside = 0;
    for (int y = 0; y < 960; ++y) {
        for (int x = 0; x < 540; ++x) {
            if (!white(x, y)) continue;
            if (y < 680 || y > 760) {
                ++rowsOutside;
                continue;
            }
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
        }
    }
    EXPECT_EQ(rowsOutside, 0);
    Painter* painter = backend.BeginPaint();
    ASSERT_NE(painter, nullptr);
    float width = painter->MeasureText("SCORE 42", 0.8f * 96, true);
    backend.EndPaint();
    EXPECT_GT(width, 200);
    EXPECT_NEAR(minX, 270 - width / 2, 8);
    EXPECT_NEAR(maxX, 270 + width / 2, 8);
}

TEST_F(OffscreenDrawTest, ScreenshotIsAPngOfTheLastFrame) {
    auto twoTone = TwoToneImage();
    Build([&](Scene& s) { BuildScene(s, twoTone); });
    Frames(6);
    fs::path file = TempFolder() / "frame.png";
    ASSERT_TRUE(backend.SaveScreenshot(file.string()));
    EXPECT_GT(fs::file_size(file), 1000u);
    // A copy where a person can look at it after the run.
    EXPECT_TRUE(backend.SaveScreenshot("/tmp/zintra-backend-test.png"));
    EXPECT_FALSE(backend.SaveScreenshot((TempFolder() / "missing" / "x.png").string()));
    fs::remove_all(file.parent_path());
}

TEST_F(OffscreenDrawTest, TexturesAndTextsAreCachedAndTextStaysBounded) {
    Painter* painter = backend.BeginPaint();
    auto* sdl = dynamic_cast<SdlPainter*>(painter);
    ASSERT_NE(sdl, nullptr);
    auto image = TwoToneImage();
    std::vector<PaintVertex> quad = {{0, 0, 0, 0, Colour::White()},
                                     {10, 0, 1, 0, Colour::White()},
                                     {10, 10, 1, 1, Colour::White()}};
    sdl->DrawTriangles(quad, image.get());
    sdl->DrawTriangles(quad, image.get());
    EXPECT_EQ(sdl->cachedImages(), 1u);
    sdl->DrawTriangles(quad, TwoToneImage().get());
    EXPECT_EQ(sdl->cachedImages(), 2u);

    // A score that changes every frame must not keep a texture per value forever.
    for (int score = 0; score < 1000; ++score)
        sdl->DrawText(std::to_string(score), 270, 100, 40, Colour::White(), TextAlign::Center,
                      false);
    EXPECT_LE(sdl->cachedTexts(), SdlText::maxTexts);
    EXPECT_GT(sdl->cachedTexts(), 0u);
    backend.EndPaint();
}

TEST(HeadlessBackendTest, WithoutDrawingThereIsNoPainterAndNoScreenshot) {
    HeadlessBackend backend;
    EXPECT_EQ(backend.BeginPaint(), nullptr);
    EXPECT_FALSE(backend.SaveScreenshot("/tmp/zintra-never-written.png"));
}

TEST(HeadlessBackendTest, MissingFontIsReportedAndDrawingStaysOff) {
    HeadlessBackend backend;
    std::string error;
    FontFiles fonts;
    fonts.bold = "/nonexistent/Bold.ttf";
    EXPECT_FALSE(backend.EnableDrawing(error, 540, 960, fonts));
    EXPECT_NE(error.find("/nonexistent/Bold.ttf"), std::string::npos) << error;
    EXPECT_FALSE(backend.drawing());
    EXPECT_EQ(backend.BeginPaint(), nullptr);
}

TEST(HeadlessBackendTest, FixedFrameTimeAndScreenSizeReachTheFrame) {
    HeadlessBackend backend(1.0 / 30);
    EXPECT_DOUBLE_EQ(backend.FrameSeconds(), 1.0 / 30);
    backend.SetFrameSeconds(0.01);
    EXPECT_DOUBLE_EQ(backend.FrameSeconds(), 0.01);
    std::string error;
    ASSERT_TRUE(backend.EnableDrawing(error, 90, 160)) << error;
    InputState state;
    backend.PollInput(state);
    EXPECT_EQ(state.screenWidth, 90);
    EXPECT_EQ(state.screenHeight, 160);
    EXPECT_EQ(backend.framesPolled(), 1u);
    Painter* painter = backend.BeginPaint();
    ASSERT_NE(painter, nullptr);
    EXPECT_EQ(painter->width(), 90);
    EXPECT_EQ(painter->height(), 160);
    backend.EndPaint();
}

}  // namespace

namespace {

// The software renderer's short cuts draw what SDL draws: many shaded triangles painted on a
// layer of their own, and a big picture scaled once and then copied. Each is compared with the
// same pixels drawn by SDL itself (one triangle at a time, and scaled every time).
TEST_F(OffscreenDrawTest, SoftwareShortCutsDrawWhatTheRendererWould) {
    std::vector<PaintVertex> ribbon;
    for (int i = 0; i < 40; ++i) {  // a fading slanted ribbon, its quads overlapping a little
        float x = 40 + 9.f * i, y = 100 + 7.f * i;
        Colour head{1, 0.5f, 0.2f, 0.9f - 0.02f * i}, tail{1, 0.5f, 0.2f, 0.88f - 0.02f * i};
        PaintVertex a{x, y, 0, 0, head}, b{x + 12, y - 6, 0, 0, head};
        PaintVertex c{x + 22, y + 14, 0, 0, tail}, d{x + 10, y + 20, 0, 0, tail};
        ribbon.insert(ribbon.end(), {a, b, c, a, c, d});
    }
    auto big = std::make_shared<Image>();
    big->width = big->height = 300;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 300; ++x)
            big->pixels.push_back((x < 150 ? 0x80FF0000u : 0xFF00FF00u) | uint32_t(y % 256));
    const std::vector<PaintVertex> quad = {
        {100, 500, 0, 0, Colour::White()}, {400, 500, 1, 0, Colour::White()},
        {400, 900, 1, 1, Colour::White()}, {100, 500, 0, 0, Colour::White()},
        {400, 900, 1, 1, Colour::White()}, {100, 900, 0, 1, Colour::White()}};

    auto paint = [&](bool oneCallEach) {
        Painter* painter = backend.BeginPaint();
        painter->Clear(Colour::Hex(kBackground));
        if (oneCallEach) {
            for (size_t i = 0; i < ribbon.size(); i += 3)
                painter->DrawTriangles({ribbon.begin() + i, ribbon.begin() + i + 3}, nullptr);
            // Cut into two triangles the picture is not an upright quad: SDL scales it itself.
            painter->DrawTriangles({quad.begin(), quad.begin() + 3}, big.get());
            painter->DrawTriangles({quad.begin() + 3, quad.end()}, big.get());
        } else {
            painter->DrawTriangles(ribbon, nullptr);
            painter->DrawTriangles(quad, big.get());
        }
        backend.EndPaint();
        Image out;
        EXPECT_TRUE(backend.ReadFrame(out));
        return out;
    };
    Image bySdl = paint(true);
    paint(false);
    Image byShortCuts = paint(false);  // the picture from its scaled copy this time
    ASSERT_EQ(bySdl.pixels.size(), byShortCuts.pixels.size());
    int off = 0, painted = 0;
    for (size_t i = 0; i < bySdl.pixels.size(); ++i) {
        const uint32_t a = bySdl.pixels[i], b = byShortCuts.pixels[i];
        painted += (a & 0xFFFFFF) != kBackground ? 1 : 0;
        // The edges of a triangle may fall a pixel either way; the inside must match.
        off += Near(a, b, 6) ? 0 : 1;
    }
    EXPECT_GT(painted, 120000);
    EXPECT_LT(off, painted / 50) << off << " of " << painted << " pixels differ";
}

}  // namespace
