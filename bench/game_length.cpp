// How long games last, seed by seed: an idle game (play pressed, the field never touched) and
// the autopilot's game as the demo plays it. Prints one line a seed and the median and spread
// of both, in seconds of game time, with how each game ended. The first game of every seed is
// measured, each from a fresh scene.
//
//   build/bench/game_length [seeds=50] [first seed=1]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/backend/HeadlessBackend.h"
#include "engine/prefs/Prefs.h"
#include "game/demo/Autopilot.h"
#include "game/demo/GameRunner.h"
#include "game/playfield/EnemyBricks.h"
#include "game/playfield/EnemyManager.h"
#include "game/session/GameFinishedManager.h"

namespace {

constexpr double kMaxGameSeconds = 900;
constexpr float kBottomLineY = -1.7f;

struct Game {
    double seconds = 0;
    int score = 0;
    bool byBricks = false;  // a brick reached the bottom line (else the last ball was lost)
    bool finished = false;
    double warnedAt = -1;  // game seconds when a brick first crossed the warning line
};

bool BrickAtBottom() {
    EnemyManager* rows = EnemyManager::instance.get();
    if (!rows) return false;
    for (auto& ref : rows->BricksList)
        if (EnemyBricks* brick = ref.get();
            brick && brick->transform().position().y <= kBottomLineY)
            return true;
    return false;
}

Game Play(uint64_t seed, bool idle) {
    engine::HeadlessBackend headless;
    Autopilot pilot(headless);
    pilot.idle = idle;
    pilot.missChance = 0.06f;  // as the demo plays
    GameRunner run(pilot, seed);
    Game game;
    double warnedAt = -1;
    run.onGameOver = [&](const GameRunner::GameRecord& record) {
        if (game.finished) return;
        game = {record.seconds, record.score, BrickAtBottom(), true, warnedAt};
    };
    while (!game.finished) {
        run.Frame();
        auto playing = run.gameInProgress();
        if (!playing) continue;
        GameFinishedManager* finish = GameFinishedManager::instance.get();
        if (warnedAt < 0 && finish && finish->warning) warnedAt = playing->seconds;
        if (playing->seconds > kMaxGameSeconds) {
            game = {playing->seconds, playing->score, false, false, warnedAt};
            break;
        }
    }
    return game;
}

double Quantile(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    double at = q * static_cast<double>(v.size() - 1);
    size_t lo = static_cast<size_t>(at);
    size_t hi = std::min(lo + 1, v.size() - 1);
    return v[lo] + (v[hi] - v[lo]) * (at - static_cast<double>(lo));
}

void Summary(const char* name, const std::vector<Game>& games) {
    std::vector<double> seconds, scores, warned;
    int byBricks = 0, unfinished = 0;
    for (const Game& g : games) {
        seconds.push_back(g.seconds);
        scores.push_back(g.score);
        byBricks += g.byBricks;
        unfinished += !g.finished;
        if (g.warnedAt >= 0) warned.push_back(g.warnedAt);
    }
    std::printf(
        "%-9s seconds: min %.1f  q1 %.1f  median %.1f  q3 %.1f  max %.1f | score median %.0f | "
        "ended by bricks %d, by the last ball %d, unfinished %d\n",
        name, Quantile(seconds, 0), Quantile(seconds, 0.25), Quantile(seconds, 0.5),
        Quantile(seconds, 0.75), Quantile(seconds, 1), Quantile(scores, 0.5), byBricks,
        int(games.size()) - byBricks - unfinished, unfinished);
    if (!warned.empty())
        std::printf("%-9s first warning (%zu games): min %.1f  median %.1f  max %.1f s\n", name,
                    warned.size(), Quantile(warned, 0), Quantile(warned, 0.5), Quantile(warned, 1));
}

}  // namespace

int main(int argc, char** argv) {
    int seeds = argc > 1 ? std::atoi(argv[1]) : 50;
    uint64_t first = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    engine::Prefs::Close();  // an empty save held in memory
    std::vector<Game> idle, pilot;
    for (int i = 0; i < seeds; ++i) {
        uint64_t seed = first + static_cast<uint64_t>(i);
        idle.push_back(Play(seed, true));
        pilot.push_back(Play(seed, false));
        auto how = [](const Game& g) {
            return !g.finished ? "unfinished" : g.byBricks ? "bricks" : "ball";
        };
        std::printf(
            "seed %llu: idle %.1f s (%s, warned at %.1f), autopilot %.1f s (%s, score %d, warned "
            "at %.1f)\n",
            static_cast<unsigned long long>(seed), idle.back().seconds, how(idle.back()),
            idle.back().warnedAt, pilot.back().seconds, how(pilot.back()), pilot.back().score,
            pilot.back().warnedAt);
    }
    Summary("idle", idle);
    Summary("autopilot", pilot);
}
