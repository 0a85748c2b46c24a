#include "game/powerups/PowerUp_DoubleBall.h"

#include <vector>

#include "game/playfield/HeroBallHandler.h"

void PowerUp_DoubleBall::Activate() {
    auto* balls = HeroBallHandler::instance.get();
    if (!balls) return;
    // Positions first: AddNewBall grows ballList, and the new balls must not be doubled too.
    std::vector<Vector> positions;
    positions.reserve(balls->ballList.size());
    for (const auto& ball : balls->ballList)
        if (ball) positions.push_back(ball->transform().position());
    for (Vector p : positions) balls->AddNewBall(p + Vector{0, -1, 0});
}
