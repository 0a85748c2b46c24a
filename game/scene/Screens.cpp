/*
 * Builds the main menu, the in-game display and the game-over screen in code, and registers their
 * components with one MenuHandler. Each screen builder makes a root canvas, adds the screen's
 * component to it, then creates the elements and stores pointers to the changing labels in that
 * component. Clicks travel back through handlers bound to the component. The layout helpers are
 * private to this translation unit, so changes to them leave the ones in GameScene untouched. The
 * in-game display also looks up the power-up manager by object name to give it the price labels.
 */
#include "game/scene/Screens.h"

#include <functional>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIText.h"
#include "game/art/Palette.h"
#include "game/art/UiSprites.h"
#include "game/powerups/PowerupsManager.h"
#include "game/social/GameRatingHandler.h"
#include "game/ui/EffectPlst.h"
#include "game/ui/GameFinished.h"
#include "game/ui/GamePlay.h"
#include "game/ui/GameSelectMenu.h"
#include "game/ui/MenuCan.h"
#include "game/ui/MenuHandler.h"
#include "game/ui/WannishEffect.h"
#include "game/ui/ZoomExpand.h"

using engine::Scene;
namespace palette = art::palette;

namespace {

// Screens draw in this order over the field.
namespace Layer {
// A higher number is drawn later: the game-over canvas at 20 covers the in-game display at 5.
constexpr int Hud = 5;
constexpr int Menu = 10;
constexpr int GameOver = 20;
}  // namespace Layer

// Anchors: where in the parent an element is pinned.
constexpr Vector kCentre{0.5f, 0.5f};
// y runs upwards from 0 at the bottom edge to 1 at the top, so elements pinned to the top take
// negative y offsets and those pinned to the bottom positive ones.
constexpr Vector kTop{0.5f, 1};
constexpr Vector kBottom{0.5f, 0};
constexpr Vector kTopLeft{0, 1};
constexpr Vector kTopRight{1, 1};

// The rhythm of every entry: elements pop in this far apart.
constexpr float kStagger = 0.08f;

// Both anchors get the same point, which keeps the element from stretching with its parent: size
// is its real size and position its offset from the anchor. The pivot keeps its default, so
// callers that align text to an edge set it themselves.
SceneObject& Node(Scene& s, const char* name, SceneObject& parent, Vector position, Vector size,
                  Vector anchor = kCentre) {
    SceneObject& o = s.CreateObject(name, &parent.transform());
    auto& rect = o.AddComponent<engine::UIRect>();
    rect.anchorMin = rect.anchorMax = anchor;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return o;
}

engine::UIText& Text(Scene& s, const char* name, SceneObject& parent, Vector position,
                     float fontSize, Colour colour, std::string text = "", bool bold = true,
                     engine::TextAlign align = engine::TextAlign::Center, Vector anchor = kCentre) {
    // The box is 900 wide whatever the text says, and its height follows the font: size 40 gives
    // 52. Text that must start or end at a fixed x therefore needs its pivot or width changed by
    // the caller.
    SceneObject& o = Node(s, name, parent, position, {900, fontSize * 1.3f}, anchor);
    auto& label = o.AddComponent<engine::UIText>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.colour = colour;
    label.bold = bold;
    label.alignment = align;
    return label;
}

// Adds no rectangle of its own; callers give the object a UIRect first, through Node or with
// FillParent.
engine::UIImage& Image(SceneObject& o, engine::Sprite sprite, Colour colour) {
    auto& image = o.AddComponent<engine::UIImage>();
    image.sprite = std::move(sprite);
    image.colour = colour;
    return image;
}

// Whether the root is active is settled here, before the builder adds any element, so a screen
// made with shown false is filled while its root is inactive.
SceneObject& Screen(Scene& s, const char* name, int order, bool shown) {
    SceneObject& root = s.CreateObject(name);
    root.AddComponent<engine::Canvas>().sortingOrder = order;
    root.AddComponent<MenuCan>();
    root.SetActive(shown);
    return root;
}

// A dark veil over the whole field behind a screen.
void Backdrop(SceneObject& root, Colour colour) {
    // Called right after Screen, which makes the veil the first child of the root, ahead of the
    // content it lies behind. The sprite is default-constructed, so colour alone sets its look.
    SceneObject& veil = root.scene().CreateObject("Backdrop", &root.transform());
    veil.AddComponent<engine::UIRect>().FillParent();
    Image(veil, {}, colour);
}

// These values make a quick, visible overshoot. Pulse uses the same two settings at 0.28 and 0.06:
// 25 times slower and with less than half the swing.
ZoomExpand& Zoom(SceneObject& o) {
    auto& zoom = o.AddComponent<ZoomExpand>();
    zoom.enlargmentVelocity = 7;
    zoom.maxDilatationOffset = 0.14f;
    return zoom;
}

// The element pops in `delay` seconds after its screen is shown.
MenuItems& PopIn(SceneObject& element, float delay) {
    // The effect list is assigned, not extended, so anything else that should run on the element
    // has to be pushed after this call. One call per element is enough, since each call adds
    // another MenuItems and ZoomExpand.
    auto& item = element.AddComponent<MenuItems>();
    item.secondsToWaitToStart = delay;
    item.spawnEffects = {&Zoom(element)};
    return item;
}

// A tinted rounded button with a centred label; `onClick` runs on every click. The face sits
// on a child so that a pulse can swell it while the button itself pops in.
struct ButtonParts {
    SceneObject* root;
    SceneObject* face;
    engine::UIText* label;
};
// The rectangle and position belong to root, while the image, the listener and the label hang on
// face, which fills it. Animate root for the entry and face for a lasting effect; the label, being
// a child of face, moves with both. The label sits 6 units above the centre.
ButtonParts MakeButton(Scene& s, const char* name, SceneObject& parent, Vector position,
                       Vector size, engine::Sprite sprite, Colour colour, const char* text,
                       float fontSize, Colour textColour, std::function<void()> onClick,
                       Vector anchor = kCentre) {
    ButtonParts parts{};
    parts.root = &Node(s, name, parent, position, size, anchor);
    parts.face = &s.CreateObject("Face", &parts.root->transform());
    parts.face->AddComponent<engine::UIRect>().FillParent();
    Image(*parts.face, std::move(sprite), colour);
    parts.face->AddComponent<engine::Button>().AddListener(std::move(onClick));
    parts.label = &Text(s, "Label", *parts.face, {0, 6}, fontSize, textColour, text);
    return parts;
}

// Binds a member function without arguments to a screen component. The handler holds a Ref instead
// of a raw pointer and resolves it on every click, so a click after the screen is gone does
// nothing. Inside this template the type parameter Screen hides the function of the same name.
template <class Screen, class Handler>
std::function<void()> Call(Screen& screen, Handler handler) {
    Ref<Screen> target = &screen;
    return [target, handler] {
        if (Screen* s = target.get()) (s->*handler)();
    };
}

// The play button of a screen: pops in, then keeps pulsing.
void Pulse(ButtonParts& play, float delay) {
    // PopIn has to come first: it creates the item and assigns its list, to which the pulse is
    // then appended behind the zoom. Since it is called here, a button given to Pulse must not be
    // passed to PopIn as well.
    auto& item = PopIn(*play.root, delay);
    auto& pulse = play.face->AddComponent<EffectPlst>();
    pulse.enlargmentVelocity = 0.28f;
    pulse.maxDilatationOffset = 0.06f;
    item.spawnEffects.push_back(&pulse);
}

// The one screen that starts shown. The running delay staggers the entries from top to bottom:
// title 0, subtitle 0.08, card 0.16, play 0.24, balls 0.32 and rate 0.40 seconds.
GameSelectMenu& BuildMainMenu(Scene& s) {
    SceneObject& root = Screen(s, "MainMenu", Layer::Menu, true);
    Backdrop(root, palette::kBackground.WithAlpha(0.9f));
    auto& menu = root.AddComponent<GameSelectMenu>();
    float delay = 0;

    auto& title = Text(s, "Title", root, {0, 600}, 190, palette::kText, "ZINTRA");
    PopIn(title.object(), delay);
    auto& subtitle = Text(s, "Subtitle", root, {0, 430}, 130, palette::kBrickLow, "BRICKS");
    PopIn(subtitle.object(), delay += kStagger);

    // The two labels below are children of the card, so they pop in with it and their positions
    // count from its centre, not from the screen's.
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

    // The hint gets no PopIn and so takes no step of the delay; its own effect is the one
    // animation on it.
    auto& hint =
        Text(s, "TapHint", root, {0, -410}, 44, palette::kText, "TAP PLAY TO START", false);
    hint.object().AddComponent<WannishEffect>().effectTime = 0.9f;

    // Two buttons 340 wide at x -200 and 200 span -370 to -30 and 30 to 370, leaving a gap of 60
    // between them.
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
    // The manager is looked up at click time, not captured, so a press does nothing while there is
    // no instance. powerUp is copied into the handler.
    auto buy = [powerUp] {
        if (auto* powers = PowerupsManager::instance.get()) powers->BuyPowerUp(powerUp);
    };
    ButtonParts button = MakeButton(s, name, hud, {x, 100}, {300, 140}, art::UiButtonWide(), colour,
                                    text, 40, palette::kBrickText, buy, kBottom);
    // MakeButton centres the label almost exactly; moving it to y 26 gives the price its own line.
    // The label's box, 52 high, then covers y 0 to 52, and the price's, 50 high at y -28, covers
    // -53 to -3.
    button.label->object().GetComponent<engine::UIRect>()->anchoredPosition = {0, 26};
    SceneObject& coin = Node(s, "Coin", *button.face, {-36, -28}, {38, 38});
    Image(coin, art::UiIconCoin(), palette::kCurrency);
    auto& price = Text(s, "Price", *button.face, {14, -28}, 38, palette::kBrickText);
    price.alignment = engine::TextAlign::Left;
    price.object().GetComponent<engine::UIRect>()->sizeDelta = {140, 50};
    PopIn(*button.root, delay);
    return price;
}

// Starts hidden and has no backdrop, so the field stays visible behind it.
GamePlay& BuildHud(Scene& s) {
    SceneObject& root = Screen(s, "GamePlayHud", Layer::Hud, false);
    auto& hud = root.AddComponent<GamePlay>();

    hud.scoreText = &Text(s, "Score", root, {0, -72}, 88, palette::kText, "0", true,
                          engine::TextAlign::Center, kTop);
    SceneObject& coin = Node(s, "Coin", root, {70, -72}, {52, 52}, kTopLeft);
    Image(coin, art::UiIconCoin(), palette::kCurrency);
    hud.specialPointsText = &Text(s, "SpecialPoints", root, {560, -72}, 52, palette::kCurrency, "0",
                                  true, engine::TextAlign::Left, kTopLeft);
    hud.specialPointsText->object().GetComponent<engine::UIRect>()->sizeDelta = {900, 70};
    // The pivot moves to the right edge because the text is right-aligned in a box 900 wide.
    // Centred on x -60, that box would reach 390 units past the screen's right edge and take the
    // end of the text with it.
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
    // With the pivot on the left edge, x is where the text begins. The coin, 52 wide and centred
    // on 70, ends at 96, so 110 leaves a gap of 14, and the number grows to the right as it gains
    // digits.
    hud.specialPointsText->object().GetComponent<engine::UIRect>()->anchoredPosition = {110, -72};

    // The numbers 0, 1 and 2 are what BuyPowerUp receives, so they must stay matched to the
    // button's text and to the price field that its label is stored in below. The last argument
    // staggers the entries: 0, 0.08 and 0.16 seconds.
    engine::UIText& doublePrice =
        BuyButton(s, root, "BuyDoubleBall", -340, palette::kPickupAddBall, "DOUBLE", 0, 0);
    engine::UIText& shooterPrice =
        BuyButton(s, root, "BuyShooter", 0, palette::kPickupShooter, "SHOOTER", 1, kStagger);
    engine::UIText& blockerPrice =
        BuyButton(s, root, "BuyBlocker", 340, palette::kPickupBlocker, "SHIELD", 2, 2 * kStagger);
    // Both the object's name and its component have to be found. If either is absent, the block is
    // skipped without an error and the price labels keep the empty text they were made with.
    if (SceneObject* powers = s.Find("PowerUps"))
        if (auto* manager = powers->GetComponent<PowerupsManager>()) {
            manager->doublePrice_txt = &doublePrice;
            manager->shooterPrice_txt = &shooterPrice;
            manager->blockerPrice_txt = &blockerPrice;
        }
    return hud;
}

// Built hidden, and filled from top to bottom with one running delay: title 0, card 0.08, special
// points 0.16, play 0.24, then the three small buttons at 0.32, 0.40 and 0.48 seconds.
GameFinished& BuildGameOver(Scene& s) {
    SceneObject& root = Screen(s, "GameOver", Layer::GameOver, false);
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
    // The word BEST ends at x -40 and this number starts at -10, since their pivots are on the
    // facing edges. The gap of 30 stays the same however long the number gets.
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

    // Describes one small button. The handlers share one signature, a GameFinished member without
    // arguments, which is what Call can bind; a new button needs another row in the table and room
    // beside the others.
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
    // The centres fall at -320, 0 and 320. At a width of 290 that leaves gaps of 30, and the row
    // spans -465 to 465 of the 1080 units. A fourth button would be centred on 640, outside the
    // screen.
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

void BuildScreens(Scene& scene) {
    auto& rating = scene.CreateObject("GameRating").AddComponent<GameRatingHandler>();
    // The store page of the game; a stand-in address until the game is published.
    rating.androidAppStoreUrl = "https://example.com/zintra-bricks";

    auto& menus = scene.CreateObject("Screens").AddComponent<MenuHandler>();
    // MenuHandler is given all three screens here, each already complete with its labels and
    // handlers.
    menus.gameSelect = &BuildMainMenu(scene);
    menus.gamePlay = &BuildHud(scene);
    menus.gameFinished = &BuildGameOver(scene);
}
