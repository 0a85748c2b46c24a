#include "game/scene/SocialBuilder.h"

#include "game/social/GameRatingDialouge.h"
#include "game/social/Leaderboard.h"
#include "game/social/ShareManager.h"
#include "platform/services/LocalGameServices.h"

namespace GameScene {

using engine::Scene;

namespace {

// The store page and id of the game; stand-ins until the game is published.
constexpr const char* kStorePage = "https://example.com/zintra-bricks";
constexpr const char* kAppleId = "zintra-bricks";

// A reloaded scene brings a copy of this object; the prompt destroys it on creation.
void BuildRatingPrompt(Scene& s) {
    auto& prompt = s.CreateObject("GameRatingDialog").AddComponent<GameRatingDialouge>();
    prompt.showEveryXSeconds = 900;  // a quarter of an hour of play and menus
    prompt.appleID = kAppleId;
    prompt.androidAppURL = kStorePage;
}

// Kept too: it signs in once per launch.
void BuildLeaderboard(Scene& s) {
    auto& board = s.CreateObject("Leaderboard").AddComponent<Leaderboard>();
    board.googlePlayLeaderboardID = platform::services::LocalGameServices::kLeaderboardId;
    board.gameCenterLeaderboardID = "zintra.best.scores";
}

void BuildShare(Scene& s) {
    auto& share = s.CreateObject("Share").AddComponent<ShareManager>();
    share.shareMessage = "Slow the world down and break the bricks in Zintra Bricks!";
    share.link = kStorePage;
}

}  // namespace

void BuildSocial(Scene& scene) {
    BuildRatingPrompt(scene);
    BuildLeaderboard(scene);
    BuildShare(scene);
}

}  // namespace GameScene
