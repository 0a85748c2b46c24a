// Watching a best game again. Every game played through a WatchBackend is recorded as a tape from
// the scene load that began it; its score report takes the tape along to the leaderboard. WATCH
// plays a stored tape back on a scratch save, in the same window: the scene is loaded again as
// the game found it, each frame gets the recorded input and time, and at the end (or when the
// player leaves) the player's world comes back as it was, with the leaderboard open. A tape of
// other rules, or one whose game no longer ends with its score, is refused with a message.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/Random.h"
#include "game/social/GameTape.h"

class Watch {
public:
    static Watch& Get();

    // A WatchBackend is in the loop: games are recorded.
    void SetRecording(bool on) { recording_ = on; }
    // First thing when the game scene is built: a new tape, the replay's world, or the player's
    // world back.
    void SceneBuilding();
    // Each frame that reaches the game, as the game saw it.
    void GameFrame(const engine::InputState& input, double seconds);
    // The tape of the game being played, for its score report; empty when none was recorded.
    std::string TakeTape(int64_t score);

    // WATCH: false, with the reason for the player, for a tape that cannot be shown.
    bool Start(const std::string& tape, std::string& refusal);
    bool replaying() const { return replaying_; }
    // The next recorded frame of the replay, or nothing once the tape is played out.
    const GameTape::Frame* NextFrame();
    // The replayed game reports its score: the check that it is the recorded game.
    void Reported(int64_t score);
    // Leaves the replay at the end of this frame; a non-empty `message` is shown afterwards.
    void Stop(std::string message = {});
    // How far the replay is, 0 to 1.
    float progress() const;
    // How the last replay went: its game ended with the recorded score, or it was stopped as not
    // matching (the player leaving early is neither).
    enum class Outcome { None, Matched, NoLongerMatches };
    Outcome lastOutcome() const { return outcome_; }
    bool ended() const { return played_ >= tape_.frames.size(); }

    static constexpr const char* kNoLongerMatches =
        "The game has changed since this game was played, so it can no longer be shown.";

private:
    void Restore();

    bool recording_ = false;
    std::optional<GameTape> current_;  // the game being recorded
    bool replaying_ = false;
    bool starting_ = false, stopping_ = false;
    GameTape tape_;  // the one replayed
    size_t played_ = 0;
    bool checked_ = false;
    std::string message_;
    Outcome outcome_ = Outcome::None;
    // The player's world while a replay plays.
    engine::Random::State random_;
    GameTape::Clock clock_;
};
