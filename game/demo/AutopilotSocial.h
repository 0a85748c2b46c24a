// The autopilot's way with the leaderboard: every third game it opens the leaderboard from the
// game-over screen, reads it for a moment and goes back.
#pragma once

#include <cstdint>

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class Button;
}

class AutopilotSocial {
public:
    // While the leaderboard is up: writes what answers it and returns true.
    bool Handle(engine::InputState& state, double realSeconds);
    // On the game-over screen: the SCORES button when this game looks at the leaderboard.
    engine::Button* ScoresButton(engine::SceneObject& gameOver);

private:
    double openSeconds_ = 0;
    int openedInGame_ = -1;
};
