// The mixer's limiter: quiet mixes come back at their level, loud ones never pass the ceiling
// and recover smoothly afterwards.

#include "engine/audio/Limiter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

std::vector<int16_t> StereoSine(float amplitude, int frames) {
    std::vector<int16_t> x;
    for (int i = 0; i < frames; ++i) {
        auto s = int16_t(std::lround(amplitude * 32767 * std::sin(6.2831853 * 440 * i / 44100)));
        x.push_back(s);
        x.push_back(s);
    }
    return x;
}

int Peak(const std::vector<int16_t>& x, size_t from = 0) {
    int peak = 0;
    for (size_t i = from; i < x.size(); ++i) peak = std::max(peak, std::abs(int(x[i])));
    return peak;
}

TEST(LimiterTest, QuietMixesGetTheirHeadroomBackUntouched) {
    engine::Limiter limiter(4, 0.89f, 44100);
    auto x = StereoSine(0.05f, 4410);  // a -12 dB mix of a voice at 0.2
    limiter.Process(x.data(), 4410, 2);
    EXPECT_NEAR(Peak(x), 0.2 * 32767, 8);
    EXPECT_FLOAT_EQ(limiter.gain(), 1.f);
}

TEST(LimiterTest, LoudMixesStayUnderTheCeilingAndTheGainRecovers) {
    engine::Limiter limiter(4, 0.89f, 44100);
    auto loud = StereoSine(0.9f, 22050);  // 3.6 times full scale after the make-up gain
    limiter.Process(loud.data(), 22050, 2);
    EXPECT_LE(Peak(loud), int(0.89f * 32767) + 1);
    EXPECT_GT(Peak(loud), int(0.85f * 32767));  // limited, not muted
    auto quiet = StereoSine(0.05f, 44100);
    limiter.Process(quiet.data(), 44100, 2);
    EXPECT_LT(Peak(quiet, 0), int(0.2 * 32767));
    EXPECT_NEAR(Peak(quiet, quiet.size() / 2), 0.2 * 32767, 100);  // back within half a second
}

}  // namespace
