// The interstitial wrapper's showing flag and fresh object per advert, and the banner view
// that stays hidden until the game asks for it.
#include <gtest/gtest.h>

#include "AdsFixture.h"

namespace {

using InterstitialAndBannerTest = testing_support::AdsFixture;

TEST_F(InterstitialAndBannerTest, IsShowingHoldsUntilTheFrameAfterTheClose) {
    BuildAds();
    auto first = fake().lastInterstitial();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->adUnitId, "interstitial-unit");
    EXPECT_EQ(first->loads, 1);
    fake().FinishLoad(first);
    Flush();
    ASSERT_TRUE(manager->InterstitialLoaded());

    int closed = 0;
    manager->ShowInterstitial([&] {
        ++closed;
        EXPECT_TRUE(manager->IsShowingInterstitial());  // cleared after the callback
    });
    EXPECT_EQ(first->shows, 1);
    EXPECT_TRUE(manager->IsShowingInterstitial());
    // A fresh object is already loading while the first is on screen.
    ASSERT_EQ(fake().interstitials.size(), 2u);
    auto second = fake().lastInterstitial();
    EXPECT_EQ(second->loads, 1);
    EXPECT_FALSE(manager->InterstitialLoaded());

    fake().Close(first);
    Flush();
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(manager->IsShowingInterstitial());
    Frames(1);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(manager->IsShowingInterstitial());
    EXPECT_EQ(first->shows, 1);  // an object is never shown twice
}

TEST_F(InterstitialAndBannerTest, TheBannerIsHiddenUntilShownAndLoadedOnce) {
    BuildAds();
    auto banner = fake().lastBanner();
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->adUnitId, "banner-unit");
    EXPECT_EQ(banner->position, platform::ads::AdPosition::Bottom);
    EXPECT_EQ(banner->loads, 1);
    EXPECT_FALSE(banner->visible);
    manager->ShowBanner();
    EXPECT_TRUE(banner->visible);
    manager->HideBanner();
    EXPECT_FALSE(banner->visible);
    manager->ShowBanner();
    EXPECT_EQ(fake().banners.size(), 1u);
    EXPECT_EQ(banner->loads, 1);
}

}  // namespace
