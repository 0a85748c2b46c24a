// The rewarded video's cycle through the adapter: the watched flag as the caller sees it on the
// frame after the close, the next request at once, and one set of handlers on the shared video
// object however often the scene is reloaded.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "AdsFixture.h"

namespace {

class RewardedVideoTest : public testing_support::AdsFixture {
protected:
    void Show() {
        manager->ShowRewardedVideo([this](bool watched) {
            ++answers;
            answer = watched;
        });
    }
    std::optional<bool> answer;
    int answers = 0;
};

TEST_F(RewardedVideoTest, TheCallerLearnsOnTheFrameAfterTheCloseWhetherTheVideoWasWatched) {
    struct Case {
        const char* name;
        std::function<void(platform::ads::FakeAdsSdk&)> script;
        bool watched;
    };
    const Case cases[] = {
        {"closed before the reward", [](auto& f) { f.PlayVideo(false); }, false},
        {"watched to the end", [](auto& f) { f.PlayVideo(true); }, true},
        // The flag is read when the queued work runs, not when the close arrives.
        {"rewarded between the close and the drain",
         [](auto& f) {
             f.Send(VideoEvent::Opening);
             f.Send(VideoEvent::Closed);
             f.SendReward("coins", 1);
         },
         true},
        {"a reward of an earlier video does not carry over",
         [](auto& f) {
             f.SendReward("coins", 1);
             f.PlayVideo(false);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuildAds();
        answer.reset();
        answers = 0;
        Show();
        EXPECT_TRUE(manager->IsShowingRewardedVideo());
        c.script(fake());
        Flush();
        EXPECT_FALSE(answer.has_value());  // nothing reaches the caller off the frame thread
        EXPECT_TRUE(manager->IsShowingRewardedVideo());
        Frames(1);
        EXPECT_EQ(answers, 1);
        EXPECT_EQ(answer, c.watched);
        EXPECT_FALSE(manager->IsShowingRewardedVideo());
        Frames(2);
        EXPECT_EQ(answers, 1);
        manager = nullptr;
    }
}

TEST_F(RewardedVideoTest, EveryHandlerSetsItsFlagAndLogsItsLines) {
    BuildAds();
    EXPECT_EQ(fake().video.loads, 1);
    EXPECT_EQ(fake().video.lastAdUnitId, "video-unit");
    EXPECT_FALSE(manager->RewardedVideoLoaded());
    fake().Send(VideoEvent::Loaded);
    Flush();
    EXPECT_TRUE(manager->RewardedVideoLoaded());

    Show();
    fake().Send(VideoEvent::Opening);
    fake().Send(VideoEvent::Started);
    fake().SendReward("coins", 2.5);
    fake().Send(VideoEvent::LeftApplication);
    fake().Send(VideoEvent::Closed);
    fake().SendFailedToLoad("no fill");
    FlushAndFrame();
    // The close requested the next video at once.
    EXPECT_EQ(fake().video.loads, 2);
    EXPECT_FALSE(manager->RewardedVideoLoaded());
    EXPECT_EQ(log->lines(), (std::vector<std::string>{
                                "HandleRewardBasedVideoLoaded event received",
                                "SHOWING REWARDED VIDEO",
                                "HandleRewardBasedVideoOpened event received",
                                "SHOWING REWARDED VIDEO",
                                "HandleRewardBasedVideoStarted event received",
                                "STOP SHOWING REWARDED VIDEO",
                                "HandleRewardBasedVideoRewarded event received for 2.5 coins",
                                "HandleRewardBasedVideoLeftApplication event received",
                                "STOP SHOWING REWARDED VIDEO",
                                "HandleRewardBasedVideoClosed event received",
                                "HandleRewardBasedVideoFailedToLoad event received with "
                                "message: no fill",
                            }));
}

// The second show comes while the next video is still loading: it goes to the package as it is.
TEST_F(RewardedVideoTest, TwoVideosInARowReachThePackageUnchecked) {
    BuildAds();
    Show();
    fake().PlayVideo(true);
    FlushAndFrame();
    ASSERT_FALSE(manager->RewardedVideoLoaded());
    Show();
    EXPECT_EQ(fake().video.shows, 2);
    fake().PlayVideo(false);
    FlushAndFrame();
    EXPECT_EQ(answers, 2);
    EXPECT_EQ(answer, false);
}

// Each reload brings a copy of the ads object; its adapter must not wrap the shared video a
// second time, or every later close would answer twice.
TEST_F(RewardedVideoTest, AReloadedSceneAddsNoSecondWrapperToTheSharedVideo) {
    BuildAds();
    auto& video = fake().video;
    for (int reload = 0; reload < 3; ++reload) {
        scene->Reload();
        Frames(2);
    }
    EXPECT_EQ(video.OnAdClosed.subscriberCount(), 1);
    EXPECT_EQ(video.OnAdRewarded.subscriberCount(), 1);
    EXPECT_EQ(fake().banners.size(), 1u);
    EXPECT_EQ(fake().interstitials.size(), 1u);
    EXPECT_EQ(video.loads, 1);
    ASSERT_TRUE(Manager::instance);
    EXPECT_EQ(Manager::instance.get(), manager);
    EXPECT_TRUE(Dispatcher::Exists());

    Show();
    fake().PlayVideo(true);
    FlushAndFrame();
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(video.loads, 2);  // one next request, not one per wrapper
    auto lines = log->lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "HandleRewardBasedVideoClosed event received"),
              1);
}

// Run under ThreadSanitizer: the package's thread plays videos back to back while the frame
// thread shows, queries and drains.
TEST_F(RewardedVideoTest, ThePackageThreadDrivenHardWhileTheFrameThreadQueriesAndDrains) {
    BuildAds();
    constexpr int kVideos = 300;
    int watched = 0;
    for (int i = 0; i < kVideos; ++i) {
        manager->ShowRewardedVideo([&](bool w) {
            ++answers;
            watched += w;
        });
        fake().Send(VideoEvent::Loaded);
        fake().PlayVideo(i % 2 == 0);
        // No waiting for the package: frames run and query while its thread works. The bound
        // is wall time, not a count of frames: on a loaded machine the package's thread may not
        // run at all for many cheap frames, and a video whose answer is still on its way must
        // not be taken over by the next one.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (answers <= i && std::chrono::steady_clock::now() < deadline) {
            (void)manager->RewardedVideoLoaded();
            (void)manager->IsShowingRewardedVideo();
            (void)manager->IsShowingInterstitial();
            Frames(1);
            std::this_thread::yield();
        }
    }
    EXPECT_EQ(answers, kVideos);
    EXPECT_EQ(watched, kVideos / 2);
    EXPECT_FALSE(manager->IsShowingRewardedVideo());
}

}  // namespace
