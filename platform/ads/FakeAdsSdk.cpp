/*
 * Keeps what the game creates and replays the events a test scripts. Each created view is stored
 * in a list and handed out as the same object, so a test reads the very counters the game's calls
 * change. The script methods only queue work on the fake's thread and return at once; a test calls
 * Flush before it checks the outcome.
 */
#include "platform/ads/FakeAdsSdk.h"

namespace platform::ads {

// Starts a load that stays unfinished: the loaded flag drops until a test sends
// VideoEvent::Loaded, and no event is raised here.
void FakeAdsSdk::RewardedVideo::LoadAd(const AdRequest&, const std::string& unit) {
    ++loads;
    loaded = false;
    lastAdUnitId = unit;
}

std::shared_ptr<BannerView> FakeAdsSdk::CreateBannerView(const std::string& adUnitId, AdSize,
                                                         AdPosition position) {
    auto banner = std::make_shared<Banner>();
    banner->adUnitId = adUnitId;
    banner->position = position;
    banners.push_back(banner);
    return banner;
}

std::shared_ptr<InterstitialAd> FakeAdsSdk::CreateInterstitialAd(const std::string& adUnitId) {
    auto interstitial = std::make_shared<Interstitial>();
    interstitial->adUnitId = adUnitId;
    interstitials.push_back(interstitial);
    return interstitial;
}

// Null until the game has created its first interstitial.
std::shared_ptr<FakeAdsSdk::Interstitial> FakeAdsSdk::lastInterstitial() const {
    return interstitials.empty() ? nullptr : interstitials.back();
}

// The three answer fields are read when the queued step runs, not at the call, so a test sets them
// before the game asks.
void FakeAdsSdk::RequestAdvertisingId(AdvertisingIdCallback callback) {
    thread.Post([this, callback = std::move(callback)] {
        callback(advertisingId, trackingEnabled, advertisingIdError);
    });
}

// Only the flag changes, since an interstitial has no loaded event. The captured pointer keeps the
// object alive until the step has run.
void FakeAdsSdk::FinishLoad(std::shared_ptr<Interstitial> interstitial) {
    thread.Post([interstitial] { interstitial->loaded = true; });
}

void FakeAdsSdk::Close(std::shared_ptr<Interstitial> interstitial) {
    thread.Post([interstitial] { interstitial->OnAdClosed.Raise(interstitial.get(), {}); });
}

void FakeAdsSdk::Send(VideoEvent event) {
    thread.Post([this, event] {
        switch (event) {
            case VideoEvent::Loaded:
                // Set before the event, so that a handler asking IsLoaded already gets true.
                video.loaded = true;
                video.OnAdLoaded.Raise(&video, {});
                break;
            case VideoEvent::Opening:
                video.OnAdOpening.Raise(&video, {});
                break;
            case VideoEvent::Started:
                video.OnAdStarted.Raise(&video, {});
                break;
            case VideoEvent::Closed:
                video.OnAdClosed.Raise(&video, {});
                break;
            case VideoEvent::LeftApplication:
                video.OnAdLeavingApplication.Raise(&video, {});
                break;
        }
    });
}

void FakeAdsSdk::SendReward(std::string type, double amount) {
    thread.Post([this, type = std::move(type), amount] {
        Reward reward;
        reward.Type = type;
        reward.Amount = amount;
        video.OnAdRewarded.Raise(&video, reward);
    });
}

void FakeAdsSdk::SendFailedToLoad(std::string message) {
    thread.Post([this, message = std::move(message)] {
        AdFailedToLoadEventArgs args;
        args.Message = message;
        video.OnAdFailedToLoad.Raise(&video, args);
    });
}

// Queues three steps, or four with the reward, which goes before the closed event. It leaves the
// loaded flag and the show count alone.
void FakeAdsSdk::PlayVideo(bool watchedToEnd) {
    Send(VideoEvent::Opening);
    Send(VideoEvent::Started);
    if (watchedToEnd) SendReward("coins", 1);
    Send(VideoEvent::Closed);
}

}  // namespace platform::ads
