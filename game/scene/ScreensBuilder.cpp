#include "game/scene/ScreensBuilder.h"

#include "engine/ui/UIRect.h"
#include "game/art/Palette.h"
#include "game/art/UiSprites.h"
#include "game/powerups/PowerupsManager.h"
#include "game/scene/ScreenKit.h"
#include "game/screens/GameFinished.h"
#include "game/screens/GamePlay.h"
#include "game/screens/GameSelectMenu.h"
#include "game/screens/MenuHandler.h"
#include "game/social/GameRatingHandler.h"
#include "game/uianim/WannishEffect.h"

using engine::Scene;
namespace palette = art::palette;

namespace GameScene {
namespace {

GameSelectMenu& BuildMainMenu(Scene& s) {
    SceneObject& root = Screen(s, "MainMenu", ScreenOrder::Menu, true);
    Backdrop(root, palette::kBackground.WithAlpha(0.9f));
    auto& menu = root.AddComponent<GameSelectMenu>();
    float delay = 0;

    auto& title = Text(s, "Title", root, {0, 600}, 190, palette::kText, "ZINTRA");
    PopIn(title.object(), delay);
    auto& subtitle = Text(s, "Subtitle", root, {0, 430}, 130, palette::kBrickLow, "BRICKS");
    PopIn(subtitle.object(), delay += kStagger);

    SceneObject& card = Node(s, "ScoreCard", root, {0, 120}, {760, 250});
    Image(card, art::UiPanel(), palette::kButton);
    PopIn(card, delay += kStagger);
    menu.highscoreText = &Text(s, "HighScore", card, {0, 40}, 80, palette::kText, "BEST ");
    menu.gamesPlayedText =
        &Text(s, "GamesPlayed", card, {0, -58}, 46, palette::kTextDim, "GAMES ", false);

    ButtonParts play = MakeButton(s, "PlayButton", root, {0, -230}, {600, 200}, art::UiButtonWide(),
                                  palette::kBrickLow, "PLAY", 96, palette::kBrickText,
                                  Call(menu, &GameSelectMenu::OnPlayButtonClick));
    Pulse(play, delay += kStagger);

    auto& hint =
        Text(s, "TapHint", root, {0, -410}, 44, palette::kText, "TAP PLAY TO START", false);
    hint.object().AddComponent<WannishEffect>().effectTime = 0.9f;

    ButtonParts shop =
        MakeButton(s, "BallShopButton", root, {-200, -620}, {340, 140}, art::UiButtonWide(),
                   palette::kPickupBlocker, "BALLS", 56, palette::kText,
                   Call(menu, &GameSelectMenu::OnBuyBallButtonClick));
    PopIn(*shop.root, delay += kStagger);
    ButtonParts rate = MakeButton(
        s, "RateButton", root, {200, -620}, {340, 140}, art::UiButtonWide(), palette::kCurrency,
        "RATE", 56, palette::kBrickText, Call(menu, &GameSelectMenu::OnRateButtonClick));
    PopIn(*rate.root, delay += kStagger);
    return menu;
}

// One power-up buy button of the HUD: its name over its price in special points.
engine::UIText& BuyButton(Scene& s, SceneObject& hud, const char* name, float x, Colour colour,
                          const char* text, int32_t powerUp, float delay) {
    auto buy = [powerUp] {
        if (auto* powers = PowerupsManager::instance.get()) powers->BuyPowerUp(powerUp);
    };
    ButtonParts button = MakeButton(s, name, hud, {x, 100}, {300, 140}, art::UiButtonWide(), colour,
                                    text, 40, palette::kBrickText, buy, kBottom);
    button.label->object().GetComponent<engine::UIRect>()->anchoredPosition = {0, 26};
    SceneObject& coin = Node(s, "Coin", *button.face, {-36, -28}, {38, 38});
    Image(coin, art::UiIconCoin(), palette::kCurrency);
    auto& price = Text(s, "Price", *button.face, {14, -28}, 38, palette::kBrickText);
    price.alignment = engine::TextAlign::Left;
    price.object().GetComponent<engine::UIRect>()->sizeDelta = {140, 50};
    PopIn(*button.root, delay);
    return price;
}

GamePlay& BuildHud(Scene& s, PowerupsManager& powerUps) {
    SceneObject& root = Screen(s, "GamePlayHud", ScreenOrder::Hud, false);
    auto& hud = root.AddComponent<GamePlay>();

    hud.scoreText = &Text(s, "Score", root, {0, -72}, 88, palette::kText, "0", true,
                          engine::TextAlign::Center, kTop);
    SceneObject& coin = Node(s, "Coin", root, {70, -72}, {52, 52}, kTopLeft);
    Image(coin, art::UiIconCoin(), palette::kCurrency);
    hud.specialPointsText = &Text(s, "SpecialPoints", root, {560, -72}, 52, palette::kCurrency, "0",
                                  true, engine::TextAlign::Left, kTopLeft);
    hud.specialPointsText->object().GetComponent<engine::UIRect>()->sizeDelta = {900, 70};
    Text(s, "BestLabel", root, {-60, -46}, 30, palette::kTextDim, "BEST", false,
         engine::TextAlign::Right, kTopRight)
        .object()
        .GetComponent<engine::UIRect>()
        ->pivot = {1, 0.5f};
    hud.highscoreText = &Text(s, "HighScore", root, {-60, -92}, 48, palette::kText, "0", true,
                              engine::TextAlign::Right, kTopRight);
    hud.highscoreText->object().GetComponent<engine::UIRect>()->pivot = {1, 0.5f};
    // The special points' text starts just right of its coin.
    hud.specialPointsText->object().GetComponent<engine::UIRect>()->pivot = {0, 0.5f};
    hud.specialPointsText->object().GetComponent<engine::UIRect>()->anchoredPosition = {110, -72};

    engine::UIText& doublePrice =
        BuyButton(s, root, "BuyDoubleBall", -340, palette::kPickupAddBall, "DOUBLE", 0, 0);
    engine::UIText& shooterPrice =
        BuyButton(s, root, "BuyShooter", 0, palette::kPickupShooter, "SHOOTER", 1, kStagger);
    engine::UIText& blockerPrice =
        BuyButton(s, root, "BuyBlocker", 340, palette::kPickupBlocker, "SHIELD", 2, 2 * kStagger);
    powerUps.doublePrice_txt = &doublePrice;
    powerUps.shooterPrice_txt = &shooterPrice;
    powerUps.blockerPrice_txt = &blockerPrice;
    return hud;
}

GameFinished& BuildGameOver(Scene& s) {
    SceneObject& root = Screen(s, "GameOver", ScreenOrder::GameOver, false);
    Backdrop(root, Colour::Hex(0x070A1C, 0.86f));
    auto& screen = root.AddComponent<GameFinished>();
    float delay = 0;

    auto& title = Text(s, "Title", root, {0, 640}, 140, palette::kWarning, "GAME OVER");
    PopIn(title.object(), delay);

    SceneObject& card = Node(s, "ScoreCard", root, {0, 300}, {760, 400});
    Image(card, art::UiPanel(), palette::kButton);
    PopIn(card, delay += kStagger);
    Text(s, "ScoreLabel", card, {0, 130}, 44, palette::kTextDim, "SCORE", false);
    screen.scoreText = &Text(s, "Score", card, {0, 30}, 160, palette::kText, "0");
    Text(s, "BestLabel", card, {-40, -120}, 48, palette::kTextDim, "BEST", false,
         engine::TextAlign::Right)
        .object()
        .GetComponent<engine::UIRect>()
        ->pivot = {1, 0.5f};
    screen.highScoreText = &Text(s, "HighScore", card, {-10, -120}, 60, palette::kText, "0", true,
                                 engine::TextAlign::Left);
    screen.highScoreText->object().GetComponent<engine::UIRect>()->pivot = {0, 0.5f};

    SceneObject& purse = Node(s, "SpecialPoints", root, {0, 20}, {420, 100});
    PopIn(purse, delay += kStagger);
    SceneObject& coin = Node(s, "Coin", purse, {-60, 0}, {64, 64});
    Image(coin, art::UiIconCoin(), palette::kCurrency);
    screen.diamondText = &Text(s, "Amount", purse, {-10, 0}, 64, palette::kCurrency, "0", true,
                               engine::TextAlign::Left);
    screen.diamondText->object().GetComponent<engine::UIRect>()->pivot = {0, 0.5f};

    ButtonParts play = MakeButton(s, "PlayButton", root, {0, -230}, {640, 200}, art::UiButtonWide(),
                                  palette::kBrickLow, "PLAY AGAIN", 84, palette::kBrickText,
                                  Call(screen, &GameFinished::OnPlayButtonClick));
    Pulse(play, delay += kStagger);

    struct Small {
        const char* name;
        const char* text;
        Colour colour;
        void (GameFinished::*handler)();
    };
    const Small row[] = {
        {"BallShopButton", "BALLS", palette::kPickupBlocker, &GameFinished::OnBuyBallClick},
        {"ScoreboardButton", "SCORES", palette::kPickupBiggerStopper,
         &GameFinished::OnScoreboardButtonClick},
        {"ShareButton", "SHARE", palette::kPickupShooter, &GameFinished::OnShareButtonClick},
    };
    float x = -320;
    for (const Small& b : row) {
        ButtonParts button =
            MakeButton(s, b.name, root, {x, -500}, {290, 150}, art::UiButtonSquare(), b.colour,
                       b.text, 50, palette::kText, Call(screen, b.handler));
        PopIn(*button.root, delay += kStagger);
        x += 320;
    }
    return screen;
}

}  // namespace

MenuHandler& BuildScreens(Scene& scene, PowerupsManager& powerUps) {
    auto& rating = scene.CreateObject("GameRating").AddComponent<GameRatingHandler>();
    // The store page of the game; a stand-in address until the game is published.
    rating.androidAppStoreUrl = "https://example.com/zintra-bricks";

    auto& menus = scene.CreateObject("Screens").AddComponent<MenuHandler>();
    menus.gameSelect = &BuildMainMenu(scene);
    menus.gamePlay = &BuildHud(scene, powerUps);
    menus.gameFinished = &BuildGameOver(scene);
    return menus;
}

}  // namespace GameScene
