// One run of the game on any backend: seeds the randomness, loads the game scene and steps the
// frame loop, and keeps a record of each game played (for the demo's report and the soak test).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/backend/Backend.h"
#include "engine/loop/FrameLoop.h"
#include "engine/scene/Scene.h"

class GameRunner {
public:
    struct GameRecord {
        int number = 0;
        int score = 0;
        int ballsAtEnd = 0;   // balls in play in the last frame before the game ended
        uint64_t frames = 0;  // frames from the start of the game to its end
        double seconds = 0;   // scaled game time over those frames
    };

    GameRunner(engine::Backend& backend, uint64_t seed);
    ~GameRunner();

    // One frame; false once the player closed the window.
    bool Frame();

    engine::Scene& scene() { return *scene_; }
    engine::FrameLoop& loop() { return *loop_; }
    const std::vector<GameRecord>& games() const { return games_; }
    // The game being played now, as far as it has come; nothing between games.
    std::optional<GameRecord> gameInProgress() const;
    // Called once per finished game, at the frame it ends.
    std::function<void(const GameRecord&)> onGameOver;

private:
    void Track();

    std::unique_ptr<engine::Scene> scene_;
    std::unique_ptr<engine::FrameLoop> loop_;
    std::vector<GameRecord> games_;
    bool inGame_ = false;
    GameRecord current_;
    double startTime_ = 0;
    uint64_t startFrame_ = 0;
};
