/*
 * Lays out the menu, the in-game display, the game-over screen and the speaker sign, and wires
 * them to the components that run them. Each builder creates a root canvas, puts the screen's
 * component on it, adds elements with the shared kit, and stores pointers to whatever that
 * component later changes. Clicks come back through member functions bound with Call, except for
 * the speaker's, which goes to a free-standing toggle. The power-up manager must already exist,
 * because the in-game display writes its price labels into it.
 */
#include "game/scene/ScreensBuilder.h"

#include "engine/ui/Button.h"
#include "engine/ui/UIRect.h"
#include "game/art/Palette.h"
#include "game/art/UiSprites.h"
#include "game/audio/SoundToggle.h"
#include "game/audio/SpeakerSign.h"
#include "game/powerups/PowerupsManager.h"
#include "game/scene/ScreenKit.h"
#include "game/screens/GameFinished.h"
#include "game/screens/GamePlay.h"
#include "game/screens/GameSelectMenu.h"
#include "game/screens/MenuHandler.h"
#include "game/screens/PowerUpBuyButton.h"
#include "game/social/GameRatingHandler.h"
#include "game/uianim/WannishEffect.h"

using engine::Scene;
namespace palette = art::palette;

namespace GameScene {
namespace {

// The buy buttons' row, in the band between the score line and the top wall.
constexpr float kBuyRowY = -196;

// The one of the three menu screens that starts shown. Entries run down the screen on a growing
// delay, from 0 for the title to 0.40 seconds for the rate button.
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
    // Pulse already calls PopIn on the button's root, so the play button must not get a PopIn of
    // its own.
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
    // Placed under the two buttons, whose lower edge is at -620 - 70 = -690; this box, 52 high,
    // covers -719 to -771.
    menu.messageText = &Text(s, "Message", root, {0, -745}, 40, palette::kWarning,
                             "The store page could not be opened", false);
    // The label stays active but fully transparent; the menu holds its pointer and can reveal it
    // through alpha.
    menu.messageText->alpha = 0;
    return menu;
}

// One power-up buy button of the HUD, in the band above the field: its name over its price in
// special points, the coin just left of the price. Dimmed while it cannot be paid; a press that
// cannot be paid shakes it.
engine::UIText& BuyButton(Scene& s, SceneObject& hud, const char* name, float x, Colour colour,
                          const char* text, int32_t powerUp, float delay) {
    // The click handler is left empty because the component it should call does not exist yet; it
    // is bound further down. At 112 high and centred on -196, the button covers 140 to 252 units
    // below the top edge.
    ButtonParts button = MakeButton(s, name, hud, {x, kBuyRowY}, {290, 112}, art::UiButtonWide(),
                                    colour, text, 32, palette::kBrickText, {}, kTop);
    // Raises the label from its default y of 6 to make room for the price line: the label's box
    // covers about y 3 to 45, the price's -45 to 1.
    button.label->object().GetComponent<engine::UIRect>()->anchoredPosition = {0, 24};
    SceneObject& coin = Node(s, "Coin", *button.face, {-20, -22}, {34, 34});
    Image(coin, art::UiIconCoin(), palette::kCurrency);
    auto& price = Text(s, "Price", *button.face, {2, -22}, 34, palette::kBrickText);
    price.alignment = engine::TextAlign::Left;
    auto* priceRect = price.object().GetComponent<engine::UIRect>();
    priceRect->sizeDelta = {120, 46};
    // The coin, 34 wide and centred on -20, ends at -3, and the price begins at 2 whatever its
    // number of digits.
    priceRect->pivot = {0, 0.5f};  // the price starts where the coin ends
    // The component sits on the face, next to the image and the button it works with. It is given
    // the undimmed colours, so it can return to them after changing the face or the text.
    auto& look = button.face->AddComponent<PowerUpBuyButton>();
    look.powerUp = powerUp;
    look.face = button.face->GetComponent<engine::UIImage>();
    look.label = button.label;
    look.price = &price;
    look.faceColour = colour;
    look.textColour = palette::kBrickText;
    // Assigns onClick instead of adding a listener, so the empty function passed to MakeButton
    // does not stay beside Press. Calling an empty std::function would throw.
    button.face->GetComponent<engine::Button>()->onClick = {Call(look, &PowerUpBuyButton::Press)};
    PopIn(*button.root, delay);
    return price;
}

// Starts hidden and gets no backdrop, leaving the field in view. Taking the manager by reference
// means the price labels are always handed over, with no lookup that could fail.
GamePlay& BuildHud(Scene& s, PowerupsManager& powerUps) {
    SceneObject& root = Screen(s, "GamePlayHud", ScreenOrder::Hud, false);
    auto& hud = root.AddComponent<GamePlay>();

    hud.scoreText = &Text(s, "Score", root, {0, -66}, 84, palette::kText, "0", true,
                          engine::TextAlign::Center, kTop);
    // The special points, right of the speaker sign in the top left corner.
    SceneObject& coin = Node(s, "Coin", root, {150, -66}, {48, 48}, kTopLeft);
    Image(coin, art::UiIconCoin(), palette::kCurrency);
    // The coin ends at 150 + 24 = 174, and with the pivot on its left edge the text starts at 188,
    // 14 units further right.
    hud.specialPointsText = &Text(s, "SpecialPoints", root, {188, -66}, 50, palette::kCurrency, "0",
                                  true, engine::TextAlign::Left, kTopLeft);
    auto* pointsRect = hud.specialPointsText->object().GetComponent<engine::UIRect>();
    pointsRect->sizeDelta = {300, 70};
    pointsRect->pivot = {0, 0.5f};
    // Right-aligned text in a box 900 wide has to have its pivot on the right edge; centred on x
    // -50, the box would run 400 units off the screen.
    Text(s, "BestLabel", root, {-50, -42}, 30, palette::kTextDim, "BEST", false,
         engine::TextAlign::Right, kTopRight)
        .object()
        .GetComponent<engine::UIRect>()
        ->pivot = {1, 0.5f};
    hud.highscoreText = &Text(s, "HighScore", root, {-50, -86}, 46, palette::kText, "0", true,
                              engine::TextAlign::Right, kTopRight);
    hud.highscoreText->object().GetComponent<engine::UIRect>()->pivot = {1, 0.5f};

    // The index, the button's text and the price field assigned below have to agree for each
    // power-up. Buttons 290 wide at -320, 0 and 320 leave gaps of 30 and pop in 0.08 seconds
    // apart.
    engine::UIText& doublePrice =
        BuyButton(s, root, "BuyDoubleBall", -320, palette::kPickupAddBall, "DOUBLE", 0, 0);
    engine::UIText& shooterPrice =
        BuyButton(s, root, "BuyShooter", 0, palette::kPickupShooter, "SHOOTER", 1, kStagger);
    engine::UIText& blockerPrice =
        BuyButton(s, root, "BuyBlocker", 320, palette::kPickupBlocker, "SHIELD", 2, 2 * kStagger);
    powerUps.doublePrice_txt = &doublePrice;
    powerUps.shooterPrice_txt = &shooterPrice;
    powerUps.blockerPrice_txt = &blockerPrice;
    return hud;
}

// Built hidden; one running delay leads from the title at 0 through card, special points and play
// to the last small button at 0.48 seconds.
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
    // BEST ends at x -40 and its number starts at -10, because their pivots are on the facing
    // edges, so the gap holds for any number of digits.
    screen.highScoreText = &Text(s, "HighScore", card, {-10, -120}, 60, palette::kText, "0", true,
                                 engine::TextAlign::Left);
    screen.highScoreText->object().GetComponent<engine::UIRect>()->pivot = {0, 0.5f};

    // A ribbon across the card's top edge, shown when the game beat the stored best.
    SceneObject& ribbon = Node(s, "NewBest", root, {0, 500}, {400, 96});
    Image(ribbon, art::UiButtonWide(), palette::kCurrency);
    Text(s, "Label", ribbon, {0, 4}, 54, palette::kBrickText, "NEW BEST");
    ribbon.AddComponent<WannishEffect>().effectTime = 0.6f;
    // Hidden until GameFinished, which gets the pointer, activates it.
    ribbon.SetActive(false);
    screen.newBest = &ribbon;

    SceneObject& purse = Node(s, "SpecialPoints", root, {0, 20}, {420, 100});
    PopIn(purse, delay += kStagger);
    SceneObject& coin = Node(s, "Coin", purse, {-60, 0}, {64, 64});
    Image(coin, art::UiIconCoin(), palette::kCurrency);
    screen.diamondText = &Text(s, "Amount", purse, {-10, 0}, 64, palette::kCurrency, "0", true,
                               engine::TextAlign::Left);
    screen.diamondText->object().GetComponent<engine::UIRect>()->pivot = {0, 0.5f};

    // It reloads the scene, which brings back the main menu: its label says so.
    ButtonParts play = MakeButton(s, "PlayButton", root, {0, -230}, {640, 200}, art::UiButtonWide(),
                                  palette::kBrickLow, "MAIN MENU", 84, palette::kBrickText,
                                  Call(screen, &GameFinished::OnPlayButtonClick));
    Pulse(play, delay += kStagger);

    // One row per small button. Call needs a member function without arguments, so new handlers
    // must keep this signature.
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
    // Advances by 320 per button, giving centres at -320, 0 and 320; a fourth would be centred on
    // 640, past the edge of the 1080 wide layout.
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

// The speaker sign in the top left corner, over every screen: shows the sound's state and
// switches it when clicked.
void BuildSpeakerSign(Scene& s) {
    // A canvas of its own at order 35 keeps the sign above the game-over screen at 20 and
    // clickable whichever of the menus is shown.
    SceneObject& root = Screen(s, "SoundSign", ScreenOrder::Sign, true);
    auto& sign = root.AddComponent<SpeakerSign>();
    // Covers x 20 to 104 from the left edge, clear of the special points' coin, which starts at
    // 126. Moving or enlarging either one has to respect that gap.
    SceneObject& button = Node(s, "Speaker", root, {62, -66}, {84, 84}, kTopLeft);
    // The icon starts as the sound-on picture whatever the setting is; both sprites are given to
    // SpeakerSign so that it can swap them.
    sign.icon = &Image(button, art::UiIconSpeakerOn(), palette::kTextDim);
    sign.soundOn = art::UiIconSpeakerOn();
    sign.soundOff = art::UiIconSpeakerOff();
    // Toggle needs no object, so there is no screen to outlive and no need for Call.
    button.AddComponent<engine::Button>().AddListener(&SoundToggle::Toggle);
}

}  // namespace

// Returns the MenuHandler with its three screens set, so later builders can reach them through it.
// The speaker sign is not registered there, as it does not take part in switching between screens.
MenuHandler& BuildScreens(Scene& scene, PowerupsManager& powerUps) {
    auto& rating = scene.CreateObject("GameRating").AddComponent<GameRatingHandler>();
    // The store page of the game; a stand-in address until the game is published.
    rating.androidAppStoreUrl = "https://example.com/zintra-bricks";

    auto& menus = scene.CreateObject("Screens").AddComponent<MenuHandler>();
    menus.gameSelect = &BuildMainMenu(scene);
    menus.gamePlay = &BuildHud(scene, powerUps);
    menus.gameFinished = &BuildGameOver(scene);
    BuildSpeakerSign(scene);
    return menus;
}

}  // namespace GameScene
