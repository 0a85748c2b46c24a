/*
 * Switches the time scale between normal and slow according to the pointer. It waits in a first
 * phase until a release finds the stopper away from its recorded start; from then on
 * firstClickDone stays set and the pointer alone decides. Game over overrides both phases and
 * restores normal speed.
 */
#include "game/playfield/MovieEffect.h"

#include "engine/input/Input.h"
#include "game/playfield/BallStopper.h"
#include "game/session/GameFinishedManager.h"

namespace {
// Positions this close count as the same place.
bool SamePlace(Vector a, Vector b) {
    // Compares squared lengths, so the limit is a distance of 0.00001 units.
    return (a - b).SqrMagnitude() < 1e-10f;
}
}  // namespace

void MovieEffect::OnCreate() {
    instance = this;
    if (auto* overlay = slowMoCanvas.get()) overlay->SetActive(false);
}

void MovieEffect::OnFirstFrame() {
    // Taken before this component slows anything, as NormalSpeed later restores this value.
    timescale = engine::Time::timeScale;
    YScreen = static_cast<float>(engine::Screen::height());
}

void MovieEffect::Update() {
    auto* finish = GameFinishedManager::instance.get();
    if (finish && finish->gameOver) {
        NormalSpeed();
        return;
    }
    auto* stopper = BallStopper::instance.get();
    // A zero vector stands for a start position not yet recorded.
    if (stopper && SamePlace(startingControllerPos, Vector::zero()))
        startingControllerPos = stopper->transform().position();

    Vector pointer = engine::Input::pointerPosition();
    bool held = engine::Input::pointerHeld();
    if (firstClickDone) {
        // A finger held above the strip leaves the speed as it is.
        if (held && pointer.y / YScreen < ypercentageToPlay) NormalSpeed();
        if (!held) {
            engine::Time::timeScale = slowTimeScale;
            if (auto* overlay = slowMoCanvas.get()) overlay->SetActive(true);
        }
    } else if (engine::Input::pointerUp() && stopper &&
               !SamePlace(stopper->transform().position(), startingControllerPos)) {
        // Slow motion begins on the next update, as this one has already taken the waiting branch.
        firstClickDone = true;
    }
}

void MovieEffect::NormalSpeed() {
    if (auto* overlay = slowMoCanvas.get()) overlay->SetActive(false);
    engine::Time::timeScale = timescale;
}
