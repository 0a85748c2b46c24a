#include "game/scene/AdsBuilder.h"

#include "game/ads/AdMob.h"
#include "game/ads/AdNetworksManager.h"
#include "game/ads/AllInOneMainThreadDispatcher.h"
#include "game/ads/FreeCurrency.h"
#include "game/art/Palette.h"
#include "game/art/UiSprites.h"
#include "game/scene/ScreenKit.h"
#include "game/screens/GameFinished.h"

namespace GameScene {

using namespace Zintra::Assets::AllInOneAdnetworks;
using engine::Scene;
namespace palette = art::palette;

namespace {

// A reloaded scene brings a copy of this object; the manager destroys it on creation, and
// the adapter on it makes nothing.
void BuildAdNetworks(Scene& s) {
    SceneObject& o = s.CreateObject("AdNetworks");
    auto& manager = o.AddComponent<AdNetworksManager>();
    manager.bannerAdNetworkToUse = AdNetworksManager::BannerAdNetworks::admob;
    manager.interstitialAdNetworkToUse = AdNetworksManager::InterstitialAdNetworks::admob;
    manager.rewardedVideoAdNetworkToUse = AdNetworksManager::RewardedVideoAdNetworks::admob;
    manager.minSecondsBetweenInterstitial = 180;
    auto& adMob = o.AddComponent<Admob::AdMob>();
    adMob.androidBannerID = "zintra-house-banner";
    adMob.androidInterstitialID = "zintra-house-interstitial";
    adMob.androidRewardVideoID = "zintra-house-free-coins";
    adMob.bannerPosition = platform::ads::AdPosition::Bottom;
    o.AddComponent<AllInOneMainThreadDispatcher>();
}

// Under the row of small buttons, where nothing else of the screen lies.
void BuildFreeCoins(Scene& s, GameFinished& gameOver) {
    SceneObject& root = gameOver.object();
    ButtonParts button =
        MakeButton(s, "FreeCoinsButton", root, {0, -720}, {640, 150}, art::UiButtonWide(),
                   palette::kCurrency, "FREE COINS", 58, palette::kBrickText, {});
    auto& coins = button.face->AddComponent<FreeCurrency>();
    coins.minCoinsToReward = 10;
    coins.maxCoinsToReward = 31;
    auto* click = button.face->GetComponent<engine::Button>();
    click->onClick.clear();
    click->AddListener(Call(coins, &FreeCurrency::OnClick));
    button.label->object().GetComponent<engine::UIRect>()->anchoredPosition = {40, 6};
    // A video's play mark: the coins come from watching one.
    SceneObject& icon = Node(s, "Play", *button.face, {-220, 6}, {64, 64});
    Image(icon, art::UiIconPlay(), palette::kBrickText);
    PopIn(*button.root, 6 * kStagger);
    gameOver.GetCoinButton = click;
}

}  // namespace

void BuildAds(Scene& scene, GameFinished& gameOver) {
    BuildAdNetworks(scene);
    BuildFreeCoins(scene, gameOver);
}

}  // namespace GameScene
