// The phone's game services as the game uses them: activation, sign-in of the local player, score
// reports to a leaderboard and the leaderboard's own screen. Reports and screens name their
// leaderboard by identifier and answers come back through callbacks, on a later frame, so an
// online service can take the local one's place. The game reaches the one in use through Get().
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace platform::services {

class GameServices {
public:
    virtual ~GameServices() = default;

    // Becomes the service behind the calls below.
    virtual void Activate() = 0;
    // Signs the local player in; `done` says whether that worked.
    virtual void Authenticate(std::function<void(bool)> done) = 0;
    // `replay`: what it takes to watch the game again (opaque to the service); may be empty.
    virtual void ReportScore(int64_t score, const std::string& leaderboardId,
                             std::function<void(bool)> done, std::string replay = {}) = 0;
    virtual void ShowLeaderboard(const std::string& leaderboardId) = 0;

    static GameServices& Get();
    // Puts `services` in use; nullptr goes back to the desktop's local leaderboard. The caller
    // keeps ownership.
    static void Use(GameServices* services);
};

}  // namespace platform::services
