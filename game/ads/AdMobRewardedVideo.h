// The rewarded-video wrapper over the package's one shared video object: requested (not
// loaded) -> loaded -> Show -> opening/started (not yet earned) -> rewarded (earned) -> closed,
// which requests the next video at once and, on the next frame, tells the caller whether the
// whole video was watched. Every handler but closed only sets a flag and logs.
#pragma once

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "game/ads/AllInOneMainThreadDispatcher.h"
#include "platform/ads/RewardBasedVideoAd.h"

namespace Zintra::Assets::AllInOneAdnetworks::Admob {

class AdMobRewardedVideo : public std::enable_shared_from_this<AdMobRewardedVideo> {
public:
    // Owned through a shared pointer: the queued closed work holds a weak one.
    static std::shared_ptr<AdMobRewardedVideo> Create(std::string adUnitId,
                                                      AllInOneMainThreadDispatcher* dispatcher);
    // Leaves the shared video object; returns once no handler of it is running.
    ~AdMobRewardedVideo();
    AdMobRewardedVideo(const AdMobRewardedVideo&) = delete;
    AdMobRewardedVideo& operator=(const AdMobRewardedVideo&) = delete;

    // No check that a video is loaded: the package shows the next one as soon as it loads.
    void Show(std::function<void(bool)> onRewardVideoWatched);

    // The package's thread.
    void HandleRewardBasedVideoLoaded(const void* sender, const platform::ads::EventArgs& args);
    void HandleRewardBasedVideoFailedToLoad(const void* sender,
                                            const platform::ads::AdFailedToLoadEventArgs& args);
    void HandleRewardBasedVideoOpened(const void* sender, const platform::ads::EventArgs& args);
    void HandleRewardBasedVideoStarted(const void* sender, const platform::ads::EventArgs& args);
    void HandleRewardBasedVideoClosed(const void* sender, const platform::ads::EventArgs& args);
    void HandleRewardBasedVideoRewarded(const void* sender, const platform::ads::Reward& args);
    void HandleRewardBasedVideoLeftApplication(const void* sender,
                                               const platform::ads::EventArgs& args);

    // Set on the package's thread and read on the frame thread, hence atomic.
    std::atomic<bool> videoLoaded{false};
    std::atomic<bool> isShowing{false};
    std::atomic<bool> entireVideoWatched{false};
    // Frame thread only: set by Show, called by the queued closed work.
    std::function<void(bool)> onRewardVideoWatched;

private:
    AdMobRewardedVideo(std::string adUnitId, AllInOneMainThreadDispatcher* dispatcher);
    void InitializeEvents();
    void RequestRewardedVideo();

    platform::ads::RewardBasedVideoAd& rewardedVideo;
    std::string adUnitId;
    AllInOneMainThreadDispatcher* mainThreadDispatcher;
    std::array<int, 7> tokens_{};
};

}  // namespace Zintra::Assets::AllInOneAdnetworks::Admob
