#include "game/demo/Autopilot.h"

#include <cmath>
#include <limits>

#include "engine/render/Camera.h"
#include "game/playfield/BallStopper.h"
#include "game/playfield/HeroBallHandler.h"
#include "game/playfield/StopperDragControl.h"
#include "game/session/ZintraGameManger.h"

using GameState = ZintraGameManger::GameState;

namespace {

// Where a ball moving at x with speed vx will be after `seconds`, bouncing between the walls.
float FoldBetweenWalls(float x, float vx, float seconds, float wall) {
    float span = 2 * wall;
    float u = std::fmod(x + vx * seconds + wall, 2 * span);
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

    if (manager->gameState != GameState::game) {
        // Menu or game over: tap, let go, tap again a little later until the game starts.
        wasPlaying_ = false;
        if (held_) Release(state);
        else if (frames_ % 20 == 0) Press(state, 0);
        return;
    }
    if (!wasPlaying_) {
        wasPlaying_ = true;
        heldSeconds_ = 0;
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
            BallStopper* stopper = BallStopper::instance.get();
            Press(state, stopper ? stopper->transform().position().x : 0);
        }
    }

    if (doubleBallsUpTo > 0 && frames_ % 30 == 0)
        if (HeroBallHandler* balls = HeroBallHandler::instance.get();
            balls && !balls->ballList.empty() && int(balls->ballList.size()) < doubleBallsUpTo)
            state.keysDown[static_cast<int>(engine::Key::Digit1)] = true;
}

float Autopilot::TargetX() const {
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
        if (v.y >= -1e-3f || p.y < stopperY) continue;
        float seconds = (p.y - stopperY) / -v.y;
        if (seconds < soonest) {
            soonest = seconds;
            target = FoldBetweenWalls(p.x, v.x, seconds, wallX);
            soonestIndex = i;
        }
    }
    if (soonest == std::numeric_limits<float>::max()) return target;  // nothing falls: stay
    // A new landing spot every second and a half, so balls leave at many angles.
    float halfWidth = 0.6f * stopper->transform().lossyScale().x;
    size_t aim = (soonestIndex + frames_ / 90) % std::size(kAims);
    return target - kAims[aim] * halfWidth * aimSpread;
}

void Autopilot::Press(engine::InputState& state, float controllerX) {
    const engine::Camera* camera = engine::Camera::main();
    StopperDragControl* drag = StopperDragControl::instance.get();
    if (!camera) return;
    float gain = drag && drag->dragGain > 0 ? drag->dragGain : 1;
    // With the grab taken at controller x / gain, the drag maps the pointer straight through.
    Vector pixels = camera->WorldToScreenPoint(Vector{controllerX / gain, 0});
    if (!held_) {
        state.pointerDown = true;
        releasedSeconds_ = 0;
        heldSeconds_ = 0;
    }
    held_ = state.pointerHeld = true;
    position_ = state.pointerPosition =
        Vector{pixels.x, 0.1f * static_cast<float>(state.screenHeight)};
}

void Autopilot::Release(engine::InputState& state) {
    held_ = state.pointerHeld = false;
    state.pointerUp = true;
    releasedSeconds_ = 0;
}
