// The procedural pictures: made once and shared, white, with the shape their name says.
#include <gtest/gtest.h>

#include "engine/render/Sprite.h"

using engine::Sprite;

namespace {

// Each table row calls one picture factory, turns a fractional position into a pixel, and checks
// that the pixel's alpha lies between two limits. The colour is checked apart from alpha, over the
// whole picture. A second test compares sprites and image ids across repeated calls, to show that
// one image is made and shared.
uint32_t AlphaAt(const Sprite& s, float fx, float fy) {
    const engine::Image& im = *s.image;
    // A fraction of 1 would land on x == width, one past the row, so the result is capped at the
    // last column; 0.5 of 64 columns would give 32.
    int x = std::min(im.width - 1, static_cast<int>(fx * im.width));
    int y = std::min(im.height - 1, static_cast<int>(fy * im.height));
    return im.pixels[static_cast<size_t>(y) * im.width + x] >> 24;
}

TEST(SpriteTest, ProceduralPicturesHaveTheirShape) {
    struct Case {
        const char* name;
        Sprite (*make)();
        float fx, fy;  // where to look, as a fraction of the picture
        uint32_t minAlpha, maxAlpha;
    };
    const Case cases[] = {
        {"square corner", Sprite::WhiteSquare, 0, 0, 255, 255},
        {"square centre", Sprite::WhiteSquare, 0.5f, 0.5f, 255, 255},
        {"rounded corner", Sprite::RoundedRect, 0, 0, 0, 0},
        {"rounded edge", Sprite::RoundedRect, 0, 0.5f, 200, 255},
        {"rounded top edge", Sprite::RoundedRect, 0.5f, 0, 200, 255},
        {"rounded centre", Sprite::RoundedRect, 0.5f, 0.5f, 255, 255},
        {"rounded inside the curve", Sprite::RoundedRect, 0.1f, 0.1f, 255, 255},
        {"circle corner", Sprite::Circle, 0.05f, 0.05f, 0, 0},
        {"circle rim", Sprite::Circle, 0, 0.5f, 60, 255},
        {"circle centre", Sprite::Circle, 0.5f, 0.5f, 255, 255},
        {"dot centre", Sprite::SoftDot, 0.5f, 0.5f, 255, 255},
        {"dot falling off", Sprite::SoftDot, 0.8f, 0.5f, 40, 230},
        {"dot rim", Sprite::SoftDot, 0, 0.5f, 0, 8},
        {"dot corner", Sprite::SoftDot, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sprite s = c.make();
        // Stops before AlphaAt, which dereferences the image without a check.
        ASSERT_TRUE(s);
        EXPECT_GE(AlphaAt(s, c.fx, c.fy), c.minAlpha);
        EXPECT_LE(AlphaAt(s, c.fx, c.fy), c.maxAlpha);
        // The low 24 bits hold the colour, and they must be all ones even where alpha is 0.
        for (uint32_t p : s.image->pixels) ASSERT_EQ(p & 0xFFFFFFu, 0xFFFFFFu);
    }
}

TEST(SpriteTest, EachPictureIsMadeOnceAndShared) {
    EXPECT_EQ(Sprite::Circle(), Sprite::Circle());
    EXPECT_EQ(Sprite::RoundedRect().image->id, Sprite::RoundedRect().image->id);
    EXPECT_NE(Sprite::Circle().image, Sprite::SoftDot().image);
    EXPECT_NE(Sprite::WhiteSquare().image->id, Sprite::RoundedRect().image->id);
    EXPECT_FALSE(Sprite{});
}

}  // namespace
