// The desktop's game services: one local leaderboard of the player's own games, kept in the
// score table beside the save (in memory when the save is). The local player is the operating
// system's user, or "Player"; signing in always works. Answers come on the next frame.
#pragma once

#include <memory>
#include <string>

#include "engine/scores/ScoreTable.h"
#include "platform/services/GameServices.h"
#include "platform/services/LaterFrames.h"
#include "platform/services/LeaderboardScreen.h"

namespace platform::services {

class LocalGameServices : public GameServices {
public:
    // `leaderboardId`: the one board this service keeps; reports to others are refused.
    explicit LocalGameServices(std::string leaderboardId = kLeaderboardId);

    static constexpr const char* kLeaderboardId = "zintra-best-scores";
    static constexpr size_t kShown = 10;

    // Opens the table in the folder of the open save (again, should that have changed).
    void Activate() override;
    void Authenticate(std::function<void(bool)> done) override;
    void ReportScore(int64_t score, const std::string& leaderboardId,
                     std::function<void(bool)> done, std::string replay = {}) override;
    void ShowLeaderboard(const std::string& leaderboardId) override;

    // Empty before Activate.
    engine::ScoreTable* table() { return table_.get(); }
    LeaderboardScreen& screen() { return screen_; }
    const std::string& playerName() const { return player_; }
    // The row of this run's last reported game, 0 before one.
    int64_t lastGame() const { return lastGame_; }

    static std::string LocalUserName();

private:
    bool Known(const std::string& leaderboardId, const char* what);

    std::string id_;
    std::string folder_;
    std::unique_ptr<engine::ScoreTable> table_;
    std::string player_ = "Player";
    int64_t lastGame_ = 0;
    LaterFrames later_;
    LeaderboardScreen screen_;
};

}  // namespace platform::services
