// The 9:16 game area inside windows of any shape, and window points in the pointer's space.

#include "engine/backend/Letterbox.h"

#include <gtest/gtest.h>

namespace {

using engine::FitAspect;
using engine::PixelRect;
using engine::ToPointerSpace;
using engine::Vector;

struct FitCase {
    int width, height;
    PixelRect expected;
};

class LetterboxFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(LetterboxFit, LargestCentredNineBySixteen) {
    const FitCase& c = GetParam();
    EXPECT_EQ(FitAspect(c.width, c.height), c.expected) << c.width << "x" << c.height;
}

INSTANTIATE_TEST_SUITE_P(
    Windows, LetterboxFit,
    ::testing::Values(FitCase{540, 960, {0, 0, 540, 960}},       // exact
                      FitCase{1080, 1920, {0, 0, 1080, 1920}},   // HiDPI output
                      FitCase{800, 1080, {96, 0, 608, 1080}},    // wide: bars left and right
                      FitCase{1920, 1080, {656, 0, 608, 1080}},  // landscape monitor
                      FitCase{540, 1200, {0, 120, 540, 960}},    // tall: bars top and bottom
                      FitCase{541, 960, {0, 0, 540, 960}},       // odd pixel left over
                      FitCase{1, 1, {0, 0, 1, 1}},               // tiny: never empty
                      FitCase{0, 960, {}}, FitCase{540, -5, {}}));

TEST(LetterboxTest, PointerSpaceIsRelativeToTheAreaWithYUp) {
    PixelRect area{96, 0, 608, 1080};
    EXPECT_EQ(ToPointerSpace(area, 96, 1080), Vector(0, 0));     // bottom-left corner
    EXPECT_EQ(ToPointerSpace(area, 704, 0), Vector(608, 1080));  // top-right corner
    EXPECT_EQ(ToPointerSpace(area, 400, 540), Vector(304, 540));
    Vector inBar = ToPointerSpace(area, 50, 540);
    EXPECT_LT(inBar.x, 0);

    PixelRect tall{0, 120, 540, 960};
    EXPECT_EQ(ToPointerSpace(tall, 270, 120), Vector(270, 960));
    EXPECT_GT(ToPointerSpace(tall, 270, 10).y, 960);  // the top bar lies above the area
}

}  // namespace
