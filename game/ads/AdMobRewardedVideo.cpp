/*
 * Drives the shared rewarded video through its load, show and close cycle. Create subscribes to
 * the events and makes the first request; each close makes the next. Handlers record progress in
 * atomic flags, and the close handler queues the work that passes the result to the callback given
 * to Show.
 */
#include "game/ads/AdMobRewardedVideo.h"

#include <charconv>

#include "engine/base/Log.h"
#include "platform/ads/AdsSdk.h"

namespace Zintra::Assets::AllInOneAdnetworks::Admob {

using namespace platform::ads;
using engine::Log;

namespace {
// The shortest text that reads back as the same number: 10, 2.5, 0.1.
std::string ShortestNumber(double value) {
    // The shortest form of a double needs at most 24 characters, so 32 always suffice.
    char text[32];
    auto end = std::to_chars(text, text + sizeof text, value).ptr;
    // to_chars writes no terminating null, so the end pointer sets the length.
    return std::string(text, end);
}
}  // namespace

std::shared_ptr<AdMobRewardedVideo> AdMobRewardedVideo::Create(
    std::string adUnitId, AllInOneMainThreadDispatcher* dispatcher) {
    std::shared_ptr<AdMobRewardedVideo> wrapper(
        new AdMobRewardedVideo(std::move(adUnitId), dispatcher));
    // Subscribing comes before the request so that a quick load event is not missed, and after the
    // shared pointer exists so that weak_from_this works in the close handler.
    wrapper->InitializeEvents();
    wrapper->RequestRewardedVideo();
    return wrapper;
}

AdMobRewardedVideo::AdMobRewardedVideo(std::string adUnitId,
                                       AllInOneMainThreadDispatcher* dispatcher)
    : rewardedVideo(AdsSdk::Get().RewardBasedVideo()),
      adUnitId(std::move(adUnitId)),
      mainThreadDispatcher(dispatcher) {}

// The video object outlives this wrapper, and its handlers capture a raw this, so each one must be
// removed here.
AdMobRewardedVideo::~AdMobRewardedVideo() {
    RewardBasedVideoAd& v = rewardedVideo;
    v.OnAdLoaded.Unsubscribe(tokens_[0]);
    v.OnAdFailedToLoad.Unsubscribe(tokens_[1]);
    v.OnAdOpening.Unsubscribe(tokens_[2]);
    v.OnAdStarted.Unsubscribe(tokens_[3]);
    v.OnAdRewarded.Unsubscribe(tokens_[4]);
    v.OnAdClosed.Unsubscribe(tokens_[5]);
    v.OnAdLeavingApplication.Unsubscribe(tokens_[6]);
}

// Each slot in tokens_ belongs to one event, and the destructor relies on the same numbering. A
// new event needs a larger array and a matching line in both places.
void AdMobRewardedVideo::InitializeEvents() {
    RewardBasedVideoAd& v = rewardedVideo;
    tokens_[0] = v.OnAdLoaded.Subscribe(
        [this](const void* s, const EventArgs& a) { HandleRewardBasedVideoLoaded(s, a); });
    tokens_[1] =
        v.OnAdFailedToLoad.Subscribe([this](const void* s, const AdFailedToLoadEventArgs& a) {
            HandleRewardBasedVideoFailedToLoad(s, a);
        });
    tokens_[2] = v.OnAdOpening.Subscribe(
        [this](const void* s, const EventArgs& a) { HandleRewardBasedVideoOpened(s, a); });
    tokens_[3] = v.OnAdStarted.Subscribe(
        [this](const void* s, const EventArgs& a) { HandleRewardBasedVideoStarted(s, a); });
    tokens_[4] = v.OnAdRewarded.Subscribe(
        [this](const void* s, const Reward& a) { HandleRewardBasedVideoRewarded(s, a); });
    tokens_[5] = v.OnAdClosed.Subscribe(
        [this](const void* s, const EventArgs& a) { HandleRewardBasedVideoClosed(s, a); });
    tokens_[6] = v.OnAdLeavingApplication.Subscribe(
        [this](const void* s, const EventArgs& a) { HandleRewardBasedVideoLeftApplication(s, a); });
}

void AdMobRewardedVideo::RequestRewardedVideo() {
    // Cleared before LoadAd; clearing it afterwards could wipe out a loaded event that had already
    // arrived.
    videoLoaded = false;
    rewardedVideo.LoadAd(AdRequest::Builder().Build(), adUnitId);
}

void AdMobRewardedVideo::Show(std::function<void(bool)> onRewardVideoWatched) {
    isShowing = true;
    // The callback and isShowing are set before the package is asked to show, so a close event
    // finds both in place.
    this->onRewardVideoWatched = std::move(onRewardVideoWatched);
    rewardedVideo.Show();
}

void AdMobRewardedVideo::HandleRewardBasedVideoLoaded(const void*, const EventArgs&) {
    videoLoaded = true;
    Log::Write("HandleRewardBasedVideoLoaded event received");
}

// videoLoaded needs no change here, since the request already set it to false.
void AdMobRewardedVideo::HandleRewardBasedVideoFailedToLoad(const void*,
                                                            const AdFailedToLoadEventArgs& args) {
    Log::Write("HandleRewardBasedVideoFailedToLoad event received with message: " + args.Message);
}

void AdMobRewardedVideo::HandleRewardBasedVideoOpened(const void*, const EventArgs&) {
    // Forgets a reward earned by the previous video, as the flag is not reset on close.
    entireVideoWatched = false;
    Log::Write("SHOWING REWARDED VIDEO");
    Log::Write("HandleRewardBasedVideoOpened event received");
}

void AdMobRewardedVideo::HandleRewardBasedVideoStarted(const void*, const EventArgs&) {
    // Cleared again at the start, so only a reward that follows both events counts.
    entireVideoWatched = false;
    Log::Write("SHOWING REWARDED VIDEO");
    Log::Write("HandleRewardBasedVideoStarted event received");
}

// The watched flag is read when the queued work runs, so a reward that arrives after the
// close but before the drain still counts.
void AdMobRewardedVideo::HandleRewardBasedVideoClosed(const void*, const EventArgs&) {
    Log::Write("STOP SHOWING REWARDED VIDEO");
    Log::Write("HandleRewardBasedVideoClosed event received");
    if (mainThreadDispatcher) {
        // The work may run after the wrapper is destroyed; a weak pointer lets it notice and stop.
        std::weak_ptr<AdMobRewardedVideo> self = weak_from_this();
        mainThreadDispatcher->Enqueue([self] {
            auto wrapper = self.lock();
            if (!wrapper) return;
            if (wrapper->onRewardVideoWatched)
                wrapper->onRewardVideoWatched(wrapper->entireVideoWatched.load());
            // Cleared after the callback, which therefore still sees isShowing as true.
            wrapper->isShowing = false;
        });
    }
    // Runs straight away on the event's thread, without waiting for the queued work, so
    // videoLoaded may already be false when the callback runs. The request leaves
    // entireVideoWatched alone, which that work has yet to read.
    RequestRewardedVideo();
}

void AdMobRewardedVideo::HandleRewardBasedVideoRewarded(const void*, const Reward& args) {
    // Only records the reward; the caller hears of it through the work queued on close.
    entireVideoWatched = true;
    Log::Write("STOP SHOWING REWARDED VIDEO");
    // An Amount of 10 with Type "coins" ends the message with "10 coins".
    Log::Write("HandleRewardBasedVideoRewarded event received for " + ShortestNumber(args.Amount) +
               " " + args.Type);
}

void AdMobRewardedVideo::HandleRewardBasedVideoLeftApplication(const void*, const EventArgs&) {
    // Changes no flag: the video still counts as showing until the work queued on close has run.
    Log::Write("HandleRewardBasedVideoLeftApplication event received");
}

}  // namespace Zintra::Assets::AllInOneAdnetworks::Admob
