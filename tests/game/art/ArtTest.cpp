// The procedural art: every picture has the size its header promises, is drawn once and
// shared, has clear corners, a solid middle and soft (anti-aliased) edges where it is round,
// and stays neutral grey wherever a renderer is meant to tint it.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>

#include "game/art/BallSkins.h"
#include "game/art/Effects.h"
#include "game/art/Palette.h"
#include "game/art/PickupIcons.h"
#include "game/art/Raster.h"
#include "game/art/Sdf.h"
#include "game/art/Sprites.h"
#include "game/art/UiSprites.h"

using engine::Image;
using engine::Sprite;

namespace {

uint32_t Alpha(uint32_t px) {
    return px >> 24;
}
uint32_t Red(uint32_t px) {
    return (px >> 16) & 255;
}
uint32_t Green(uint32_t px) {
    return (px >> 8) & 255;
}
uint32_t Blue(uint32_t px) {
    return px & 255;
}
uint32_t At(const Image& im, int x, int y) {
    return im.pixels[size_t(y) * im.width + x];
}

enum class Shape { Round, Glow, Overlay };

struct Case {
    std::string name;
    std::function<Sprite()> make;
    int width, height;
    Shape shape;
    bool tintable;  // neutral grey all over, so a renderer's colour shows true
};

std::vector<Case> AllSprites() {
    std::vector<Case> cases = {
        {"Brick", art::Brick, 128, 128, Shape::Round, true},
        {"Ball", art::Ball, 64, 64, Shape::Round, true},
        {"BallGlow", art::BallGlow, 64, 64, Shape::Glow, true},
        {"Stopper", art::Stopper, 300, 52, Shape::Round, true},
        {"Blocker", art::Blocker, 256, 32, Shape::Glow, true},
        {"WarningLine", art::WarningLine, 256, 16, Shape::Glow, true},
        {"SideWall", art::SideWall, 32, 64, Shape::Overlay, true},
        {"FieldBackground", art::FieldBackground, 350, 625, Shape::Overlay, true},
        {"ParticleDot", art::ParticleDot, 48, 48, Shape::Glow, true},
        {"ParticleShard", art::ParticleShard, 24, 24, Shape::Round, true},
        {"SparkRing", art::SparkRing, 96, 96, Shape::Overlay, true},
        {"SlowMotionVignette", art::SlowMotionVignette, 144, 256, Shape::Overlay, true},
        {"SlowMotionIcon", art::SlowMotionIcon, 128, 128, Shape::Overlay, true},
        {"DragStripBand", art::DragStripBand, 16, 64, Shape::Overlay, true},
        {"SpeakerOn", art::UiIconSpeakerOn, 96, 96, Shape::Overlay, true},
        {"SpeakerOff", art::UiIconSpeakerOff, 96, 96, Shape::Overlay, true},
        {"DragArrows", art::DragArrows, 192, 96, Shape::Overlay, true},
    };
    for (int i = 0; i < art::kPickupCount; ++i) {
        cases.push_back({"Pickup" + std::to_string(i),
                         [i] { return art::PickupIcon(static_cast<art::Pickup>(i)); }, 128, 128,
                         Shape::Round, false});
    }
    for (int i = 0; i < art::kSkinCount; ++i) {
        cases.push_back({"Skin" + std::to_string(i),
                         [i] { return art::BallSkin(static_cast<art::Skin>(i)); }, 128, 128,
                         Shape::Round, i == 0});
    }
    cases.push_back({"SkinLock", art::SkinLock, 128, 128, Shape::Overlay, false});
    return cases;
}

TEST(ArtTest, EverySpriteHasItsSizeAndIsMadeOnce) {
    std::set<uint64_t> ids;
    for (const Case& c : AllSprites()) {
        SCOPED_TRACE(c.name);
        Sprite first = c.make();
        ASSERT_TRUE(first);
        EXPECT_EQ(first.image->width, c.width);
        EXPECT_EQ(first.image->height, c.height);
        EXPECT_EQ(first.image->pixels.size(), size_t(c.width) * c.height);
        Sprite again = c.make();
        EXPECT_EQ(again.image, first.image);
        EXPECT_EQ(again.image->id, first.image->id);
        EXPECT_TRUE(ids.insert(first.image->id).second) << "shares an image with another sprite";
    }
}

// Clear corners, an opaque middle, alpha that never fades back on the diagonal from a corner
// to the middle, and a soft rim: a hard-edged shape would have no partial pixels at all.
TEST(ArtTest, RoundShapesHaveClearCornersSolidMiddlesAndSoftEdges) {
    for (const Case& c : AllSprites()) {
        if (c.shape != Shape::Round) continue;
        SCOPED_TRACE(c.name);
        const Image& im = *c.make().image;
        for (auto [cx, cy] : {std::pair{0, 0},
                              {im.width - 1, 0},
                              {0, im.height - 1},
                              {im.width - 1, im.height - 1}})
            EXPECT_EQ(Alpha(At(im, cx, cy)), 0u);
        EXPECT_EQ(Alpha(At(im, im.width / 2, im.height / 2)), 255u);
        const int steps = im.height / 2;
        uint32_t last = 0;
        for (int i = 0; i <= steps && last < 255; ++i) {
            int x = i * (im.width / 2) / steps, y = i;
            uint32_t a = Alpha(At(im, x, y));
            EXPECT_GE(a, last) << "at " << x << "," << y;
            last = a;
        }
        size_t partial = 0;
        for (uint32_t px : im.pixels)
            if (Alpha(px) > 0 && Alpha(px) < 255) ++partial;
        EXPECT_GE(partial, size_t(im.width + im.height) / 2);
    }
}

TEST(ArtTest, TintablePicturesAreNeutralGrey) {
    for (const Case& c : AllSprites()) {
        if (!c.tintable) continue;
        SCOPED_TRACE(c.name);
        const Image& im = *c.make().image;
        int coloured = 0;
        for (uint32_t px : im.pixels)
            if (Red(px) != Green(px) || Green(px) != Blue(px)) ++coloured;
        EXPECT_EQ(coloured, 0);
    }
}

TEST(ArtTest, BrickMiddleIsCalmAndLight) {
    const Image& im = *art::Brick().image;
    // The life number sits in the middle third: no bevel there, only the faint top light.
    uint32_t lo = 255, hi = 0;
    for (int y = 43; y < 85; ++y) {
        for (int x = 43; x < 85; ++x) {
            lo = std::min(lo, Red(At(im, x, y)));
            hi = std::max(hi, Red(At(im, x, y)));
        }
    }
    EXPECT_GE(lo, 200u);
    EXPECT_LE(hi - lo, 6u);
}

TEST(ArtTest, OverlaysLeaveWhatIsBehindThemVisible) {
    // The field overlay must stay faint: the camera's background flashes through it.
    uint32_t strongest = 0;
    for (uint32_t px : art::FieldBackground().image->pixels)
        strongest = std::max(strongest, Alpha(px));
    EXPECT_GT(strongest, 0u);
    EXPECT_LT(strongest, 50u);

    const Image& vignette = *art::SlowMotionVignette().image;
    EXPECT_EQ(Alpha(At(vignette, vignette.width / 2, vignette.height / 2)), 0u);
    EXPECT_EQ(Alpha(At(vignette, vignette.width / 2, vignette.height / 3)), 0u);
    EXPECT_GT(Alpha(At(vignette, 0, 0)), 200u);
    EXPECT_GT(Alpha(At(vignette, 0, vignette.height / 2)), 100u);
}

TEST(ArtTest, PickupIconsDifferAndWearTheirOwnColour) {
    std::vector<const Image*> icons;
    for (int i = 0; i < art::kPickupCount; ++i)
        icons.push_back(art::PickupIcon(static_cast<art::Pickup>(i)).image.get());
    for (size_t a = 0; a < icons.size(); ++a) {
        for (size_t b = a + 1; b < icons.size(); ++b) {
            size_t differ = 0;
            for (size_t p = 0; p < icons[a]->pixels.size(); ++p) {
                uint32_t pa = icons[a]->pixels[p], pb = icons[b]->pixels[p];
                int d = std::abs(int(Red(pa)) - int(Red(pb))) +
                        std::abs(int(Green(pa)) - int(Green(pb))) +
                        std::abs(int(Blue(pa)) - int(Blue(pb)));
                if (d > 60) ++differ;
            }
            EXPECT_GT(differ, icons[a]->pixels.size() / 5) << a << " vs " << b;
        }
    }
    for (int i = 0; i < art::kPickupCount; ++i) {
        SCOPED_TRACE(i);
        engine::Colour ring = art::PickupColour(static_cast<art::Pickup>(i));
        uint32_t px = At(*icons[i], 64 + 54, 64);  // on the ring, level with the middle
        EXPECT_EQ(Alpha(px), 255u);
        EXPECT_NEAR(int(Red(px)), engine::Colour::ToByte(ring.r), 2);
        EXPECT_NEAR(int(Green(px)), engine::Colour::ToByte(ring.g), 2);
        EXPECT_NEAR(int(Blue(px)), engine::Colour::ToByte(ring.b), 2);
    }
}

// On the field a ball is some twenty pixels across: seen that small (the picture averaged
// over a 4x4 grid), every two skins still differ clearly somewhere.
TEST(ArtTest, BallSkinsDifferAtBallSize) {
    auto cells = [](const Image& im) {
        std::vector<float> rgb;
        const int cell = im.width / 4;
        for (int cy = 0; cy < 4; ++cy)
            for (int cx = 0; cx < 4; ++cx) {
                float sum[3] = {};
                for (int y = cy * cell; y < (cy + 1) * cell; ++y)
                    for (int x = cx * cell; x < (cx + 1) * cell; ++x) {
                        uint32_t px = At(im, x, y);
                        float a = Alpha(px) / 255.f;
                        sum[0] += Red(px) * a;
                        sum[1] += Green(px) * a;
                        sum[2] += Blue(px) * a;
                    }
                for (float v : sum) rgb.push_back(v / (cell * cell));
            }
        return rgb;
    };
    std::vector<std::vector<float>> skins;
    for (int i = 0; i < art::kSkinCount; ++i)
        skins.push_back(cells(*art::BallSkin(static_cast<art::Skin>(i)).image));
    for (int a = 0; a < art::kSkinCount; ++a)
        for (int b = a + 1; b < art::kSkinCount; ++b) {
            float widest = 0;
            for (size_t c = 0; c < skins[a].size(); c += 3) {
                float d = std::abs(skins[a][c] - skins[b][c]) +
                          std::abs(skins[a][c + 1] - skins[b][c + 1]) +
                          std::abs(skins[a][c + 2] - skins[b][c + 2]);
                widest = std::max(widest, d);
            }
            EXPECT_GT(widest, 90) << "skins " << a << " and " << b;
        }
}

// A locked skin is dimmed but still shows through its veil, with the padlock light on it.
TEST(ArtTest, TheLockDimsTheSkinAndCarriesALightPadlock) {
    const Image& lock = *art::SkinLock().image;
    uint32_t veil = At(lock, 20, 64);  // on the sphere, away from the padlock
    EXPECT_GT(Alpha(veil), 60u);
    EXPECT_LT(Alpha(veil), 180u);
    EXPECT_LT(Red(veil), 60u);
    uint32_t padlock = At(lock, 50, 70);  // on the padlock's body
    EXPECT_GT(Alpha(padlock), 220u);
    EXPECT_GT(Red(padlock), 200u);
}

// Linear filtering blends a transparent pixel's colour into the edge it borders: it has to be
// the edge's colour, not black.
TEST(ArtTest, TransparentPixelsTakeTheColourOfTheirEdge) {
    art::Raster r(16, 16);
    r.Fill([](float x, float y) { return art::sdf::Circle(x, y, 5); }, engine::Colour(1, 0, 0));
    auto image = r.ToImage();
    uint32_t outside = At(*image, 8 + 7, 8);  // 7.5 px from the middle: no cover
    EXPECT_EQ(Alpha(outside), 0u);
    EXPECT_EQ(Red(outside), 255u);
    EXPECT_EQ(Green(outside), 0u);
    EXPECT_EQ(Blue(outside), 0u);
}

// The life number is drawn in kBrickText on both tints: it must stay readable (a contrast
// ratio of 4.5 or more) on the brick's face, which is the tint times its light grey.
TEST(ArtTest, BrickTextReadsOnBothTints) {
    auto linear = [](float c) {
        return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
    };
    auto luminance = [&](engine::Colour c) {
        return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
    };
    const float face = Red(At(*art::Brick().image, 64, 64)) / 255.f;
    for (engine::Colour tint : {art::palette::kBrickLow, art::palette::kBrickHigh}) {
        float lb = luminance(tint * engine::Colour(face, face, face));
        float lt = luminance(art::palette::kBrickText);
        EXPECT_GE((lb + 0.05f) / (lt + 0.05f), 4.5f);
    }
}

}  // namespace
