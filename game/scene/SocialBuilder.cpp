#include "game/scene/SocialBuilder.h"

#include "game/social/GameRatingDialouge.h"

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

}  // namespace

void BuildSocial(Scene& scene) {
    BuildRatingPrompt(scene);
}

}  // namespace GameScene
