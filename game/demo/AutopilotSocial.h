// The autopilot's way with the leaderboard: every third game it opens the leaderboard from the
// game-over screen, reads it for a moment and goes back; every other time it watches the best
// game that keeps a replay first (and goes back once it is over).
#pragma once

#include <cstdint>

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class Button;
}
namespace platform::services {
class LeaderboardScreen;
}

class AutopilotSocial {
public:
    // While the leaderboard is up: writes what answers it and returns true.
    bool Handle(engine::InputState& state, double realSeconds);
    // On the game-over screen: the SCORES button when this game looks at the leaderboard.
    engine::Button* ScoresButton(engine::SceneObject& gameOver);

private:
    bool TapWatch(const platform::services::LeaderboardScreen& screen, engine::InputState& state);

    double openSeconds_ = 0;
    int looks_ = 0;
    bool watchDown_ = false;
    int openedInGame_ = -1;
};
