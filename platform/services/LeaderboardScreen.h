// The desktop's leaderboard screen, over the game like a system dialog: the best games with their
// ranks, names, scores and dates, the player's last game marked (and shown under them when it is
// not among them), WATCH on each game that keeps a replay, and a back button. Escape goes back
// too. While it is open the game holds still and the screen has all the input.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scores/ScoreTable.h"
#include "engine/ui/Overlay.h"

namespace platform::services {

class LeaderboardScreen : public engine::Overlay {
public:
    ~LeaderboardScreen() override;

    // `last`: the player's last game (id 0 for none) and its rank.
    void Open(std::vector<engine::ScoreRow> top, engine::ScoreRow last, size_t lastRank);
    void Close();
    bool isOpen() const { return open_; }

    // The lines shown: the best rows, then the last game when it is not among them.
    const std::vector<engine::ScoreRow>& lines() const { return lines_; }
    size_t rankOf(size_t line) const { return ranks_.at(line); }
    bool marked(size_t line) const { return lines_.at(line).id == lastId_ && lastId_ != 0; }
    // Whether a line offers WATCH: it keeps a replay and the game watches replays.
    bool watchable(size_t line) const;
    // Chosen WATCH: the screen closes, then this runs with the row.
    std::function<void(const engine::ScoreRow&)> onWatch;

    int layer() const override { return 90; }  // under the system dialogs
    bool modal() const override { return open_; }
    void Tick(const engine::InputState& input, float realSeconds) override;
    void Draw(engine::Painter& painter) override;

    // "2026-12-24" for the day of a UTC time.
    static std::string Day(int64_t utcSeconds);

private:
    static constexpr int kNothing = -1, kBack = -2;
    // A WATCH line's index, kBack or kNothing under the point (pixels, y down).
    int HitTest(float x, float y, int width, int height) const;

    bool open_ = false;
    std::vector<engine::ScoreRow> lines_;
    std::vector<size_t> ranks_;
    int64_t lastId_ = 0;
    int pressed_ = kNothing;
};

}  // namespace platform::services
