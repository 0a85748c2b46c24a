/*
 * Overlays a synthetic pointer and key presses on the input that the wrapped backend polls.
 * PollInput works down a ladder in which the first matching state decides the frame: a running
 * replay, an advert, dialog or leaderboard visit, a screen between games, an idle run, then live
 * play. Live play steers with TargetX and Press, while the screens go through BetweenGames and
 * Tap. The shared held_ and position_ carry the pointer from one frame to the next, so a press
 * stays down until Release runs on a later frame.
 */
#include "game/demo/Autopilot.h"

#include <cmath>
#include <limits>

#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIRect.h"
#include "game/art/Sprites.h"
#include "game/core/FieldLayout.h"
#include "game/demo/FindButton.h"
#include "game/playfield/BallStopper.h"
#include "game/playfield/HeroBallHandler.h"
#include "game/playfield/StopperDragControl.h"
#include "game/screens/GameFinished.h"
#include "game/screens/GameSelectMenu.h"
#include "game/screens/MenuHandler.h"
#include "game/session/ZintraGameManger.h"
#include "game/social/Watch.h"

using GameState = ZintraGameManger::GameState;

namespace {

// Where a ball moving at x with speed vx will be after `seconds`, bouncing between the walls.
float FoldBetweenWalls(float x, float vx, float seconds, float wall) {
    float span = 2 * wall;
    // Unfolds the bounces into a path of period 2 * span, whose second half is the way back. With
    // wall 3, x 2, vx 4 and one second, u is 9, mirrored to 3, which gives x 0: one unit to the
    // wall, three back.
    float u = std::fmod(x + vx * seconds + wall, 2 * span);
    // fmod keeps the sign of its first operand, so a path to the left can come out negative.
    if (u < 0) u += 2 * span;
    if (u > span) u = 2 * span - u;
    return u - wall;
}

// Landing spots along the stopper, tried in turn: the ends turn the ball, the middle keeps it.
constexpr float kAims[] = {0.1f, 0.75f, -0.6f, -0.85f, 0.35f, 0.9f, -0.2f};

}  // namespace

void Autopilot::PollInput(engine::InputState& state) {
    inner_.PollInput(state);
    // The pointer is the autopilot's own, whatever the inner backend thinks of it.
    state.pointerHeld = held_;
    state.pointerPosition = position_;
    ++frames_;
    double dt = inner_.FrameSeconds();
    ZintraGameManger* manager = ZintraGameManger::instance.get();
    if (!manager) return;
    // A replay plays its own recorded input; the autopilot watches it as a player would, so no
    // press of its own can leave it half-way or land on the replay's controls.
    if (Watch::Get().replaying()) {
        if (held_) Release(state);
        return;
    }
    // The short circuit keeps social from acting in a frame that adverts has claimed.
    if (adverts.Handle(state, dt, frames_) || social.Handle(state, dt)) {
        if (held_) Release(state);
        return;
    }

    if (manager->gameState != GameState::game) {
        wasPlaying_ = false;
        // Finishes a tap: the button went down on an earlier frame and comes up here, before
        // another tap can start.
        if (held_)
            Release(state);
        else if (frames_ % 20 == 0)
            BetweenGames(state, *manager);
        return;
    }
    if (idle) {
        if (held_) Release(state);
        return;
    }
    if (!wasPlaying_) {
        wasPlaying_ = true;
        heldSeconds_ = 0;
        shopper.GameStarted();
    }

    if (held_) {
        heldSeconds_ += dt;
        if (slowMotionEvery > 0 && heldSeconds_ > slowMotionEvery) {
            Release(state);
        } else {
            Press(state, TargetX());
        }
    } else {
        releasedSeconds_ += dt;
        if (releasedSeconds_ >= slowMotionSeconds || slowMotionEvery <= 0) {
            // The new grab starts at the stopper's own x, so taking hold again does not ask it to
            // jump.
            BallStopper* stopper = BallStopper::instance.get();
            Press(state, stopper ? stopper->transform().position().x : 0);
        }
    }

    if (doubleBallsUpTo > 0 && frames_ % 30 == 0)
        if (HeroBallHandler* balls = HeroBallHandler::instance.get();
            balls && !balls->ballList.empty() && int(balls->ballList.size()) < doubleBallsUpTo)
            state.keysDown[static_cast<int>(engine::Key::Digit1)] = true;
}

float Autopilot::TargetX() {
    HeroBallHandler* balls = HeroBallHandler::instance.get();
    BallStopper* stopper = BallStopper::instance.get();
    if (!balls || !stopper) return 0;
    float stopperY = stopper->transform().position().y;
    float soonest = std::numeric_limits<float>::max();
    float target = stopper->transform().position().x;
    size_t soonestIndex = 0;
    for (size_t i = 0; i < balls->ballList.size(); ++i) {
        HeroBall* ball = balls->ballList[i].get();
        engine::Body* body = ball ? ball->rigid.get() : nullptr;
        if (!body) continue;
        Vector v = body->velocity();
        Vector p = ball->transform().position();
        // Rising or nearly level balls have no useful landing time, and this also keeps the
        // division below away from zero.
        if (v.y >= -1e-3f || p.y < stopperY) continue;
        float seconds = (p.y - stopperY) / -v.y;
        if (seconds < soonest) {
            soonest = seconds;
            target = FoldBetweenWalls(p.x, v.x, seconds, wallX);
            soonestIndex = i;
        }
    }
    if (soonest == std::numeric_limits<float>::max()) return target;  // nothing falls: stay
    // Rolls once per 90-frame period, so a miss lasts instead of flickering. rolledPeriod_ starts
    // at the largest value, which makes the first call roll.
    if (uint64_t period = frames_ / 90; period != rolledPeriod_) {
        rolledPeriod_ = period;
        dice_ = dice_ * 1664525u + 1013904223u;
        // The top 24 bits over 2^24 give a value from 0 up to but not including 1, so a missChance
        // of 0 never misses.
        missing_ = static_cast<float>(dice_ >> 8) / static_cast<float>(1u << 24) < missChance;
    }
    // The miss leans towards the middle of the field: a target of 2 becomes 0.4.
    if (missing_) return target + (target > 0 ? -1.6f : 1.6f);
    // A new landing spot every second and a half, so balls leave at many angles.
    float halfWidth = art::kStopperSize.x / 2 * stopper->transform().lossyScale().x;
    size_t aim = (soonestIndex + frames_ / 90) % std::size(kAims);
    // Subtracted because the stopper moves, not the ball: an aim of 0.75 puts its centre left of
    // the landing spot, so the ball meets its right part.
    return target - kAims[aim] * halfWidth * aimSpread;
}

void Autopilot::Press(engine::InputState& state, float controllerX) {
    const engine::Camera* camera = engine::Camera::main();
    StopperDragControl* drag = StopperDragControl::instance.get();
    if (!camera) return;
    float gain = drag && drag->dragGain > 0 ? drag->dragGain : 1;
    // With the grab taken at controller x / gain, the drag maps the pointer straight through.
    Vector pixels = camera->WorldToScreenPoint(Vector{controllerX / gain, 0});
    // pointerDown marks only the first frame of a hold; later calls just move the held pointer.
    if (!held_) {
        state.pointerDown = true;
        releasedSeconds_ = 0;
        heldSeconds_ = 0;
    }
    held_ = state.pointerHeld = true;
    // Half the strip's share keeps the pointer mid-strip, where a drag may start: 100 pixels up on
    // a screen 1000 high.
    position_ = state.pointerPosition = Vector{
        pixels.x, FieldLayout::kDragStripFraction / 2 * static_cast<float>(state.screenHeight)};
}

void Autopilot::BetweenGames(engine::InputState& state, ZintraGameManger& manager) {
    if (manager.gameState == GameState::shop) {
        AutopilotShopper::Action next = shopper.InShop();
        if (next.key) state.keysDown[static_cast<int>(*next.key)] = true;
        if (next.tap) Tap(state, *next.tap);
        return;
    }
    // Menu or game over: the shop when a visit is due, else play, once the screen takes taps.
    MenuHandler* menus = MenuHandler::instance.get();
    if (!menus) return;
    SceneObject* screen = nullptr;
    if (GameSelectMenu* menu = menus->gameSelect.get(); menu && menu->object().activeInHierarchy())
        screen = &menu->object();
    else if (GameFinished* over = menus->gameFinished.get();
             over && over->object().activeInHierarchy())
        screen = &over->object();
    if (!screen) return;
    bool waitForCoins = false;
    if (screen == &menus->gameFinished->object())
        if (engine::Button* coins = adverts.FreeCoins(*screen, waitForCoins))
            return Tap(state, *coins);
    // The coins button is expected but not ready to tap, so play is held back; otherwise the
    // screen would be left before it could be pressed.
    if (waitForCoins) return;
    if (screen == &menus->gameFinished->object())
        if (engine::Button* scores = social.ScoresButton(*screen)) return Tap(state, *scores);
    engine::Button* button = shopper.ShopButton(*screen);
    if (!button) button = FindButton(*screen, "PlayButton");
    // A button that cannot be pressed yet is simply tried again at the next turn, 20 frames on.
    if (button && button->pressable && button->isActiveAndEnabled()) Tap(state, *button);
}

// Gives only the down half of a click, at the button's centre. Setting held_ is what makes
// PollInput send the up half later.
void Autopilot::Tap(engine::InputState& state, engine::Button& button) {
    auto* rect = button.GetComponent<engine::UIRect>();
    if (!rect) return;
    engine::UIRectArea area = rect->screenRect();
    held_ = state.pointerHeld = state.pointerDown = true;
    position_ = state.pointerPosition = {area.x + area.width / 2, area.y + area.height / 2};
}

// Leaves position_ alone, so the pointer comes up where it was last held. Zeroing releasedSeconds_
// starts the pause that live play waits out before pressing again.
void Autopilot::Release(engine::InputState& state) {
    held_ = state.pointerHeld = false;
    state.pointerUp = true;
    releasedSeconds_ = 0;
}
