/*
 * Follows the controller in x alone and watches the power-up flag, starting the growth routine the
 * first time the flag is seen. Contacts spawn copies of the burst that remove themselves after 3
 * seconds.
 */
#include "game/playfield/BallStopper.h"

#include <algorithm>

#include "engine/physics/Contact.h"
#include "game/powerups/PowerupsManager.h"

void BallStopper::OnFirstFrame() {
    startingSize = transform().localScale;
}

void BallStopper::Update() {
    if (auto* controller = followTransform.get()) {
        Vector at = transform().position();
        at.x = controller->transform().position().x;
        transform().position(at);
    }
    auto* powerups = PowerupsManager::instance.get();
    if (!increaseStick && powerups && powerups->doubleStick) {
        // Set before the routine starts, because doubleStick is still true on the following
        // frames.
        increaseStick = true;
        StartRoutine(IncreaseAnimation());
    }
}

Routine BallStopper::IncreaseAnimation() {
    float t = 0;
    do {
        t += engine::Time::deltaTime / growSeconds;
        // The clamp lands the last step exactly on doubleScale: frames of 0.2 s give t 0.67, then
        // 1.33, used as 1.
        transform().localScale = Vector::Lerp(startingSize, doubleScale, std::clamp(t, 0.f, 1.f));
        co_await Wait::EndOfFrame();
    } while (t <= 1);
}

void BallStopper::OnContact(const engine::Contact& contact) {
    auto* burst = stickHitParticle.get();
    if (!burst || contact.pointCount == 0) return;
    Vector at{contact.points[0].x, contact.points[0].y, 0};
    SceneObject& copy = engine::Instantiate(*burst, at, burst->transform().rotation());
    engine::Destroy(copy, 3);
}
