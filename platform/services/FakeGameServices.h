// Game services for tests: records every call, answers sign-ins as told, and holds each answer
// until the test delivers it, as an online service answers when it likes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/services/GameServices.h"

namespace platform::services {

class FakeGameServices : public GameServices {
public:
    void Activate() override { calls.push_back("activate"); }
    void Authenticate(std::function<void(bool)> done) override {
        calls.push_back("authenticate");
        answers.push_back([this, done] { done(signInWorks); });
    }
    void ReportScore(int64_t score, const std::string& leaderboardId,
                     std::function<void(bool)> done, std::string replay = {}) override {
        calls.push_back("report " + std::to_string(score) + " to " + leaderboardId);
        replays.push_back(std::move(replay));
        answers.push_back([done] {
            if (done) done(false);
        });
    }
    void ShowLeaderboard(const std::string& leaderboardId) override {
        calls.push_back("show " + leaderboardId);
    }
    // Runs the answers held so far.
    void Answer() {
        auto due = std::move(answers);
        answers.clear();
        for (auto& run : due) run();
    }

    bool signInWorks = true;
    std::vector<std::string> calls;
    std::vector<std::string> replays;
    std::vector<std::function<void()>> answers;
};

// Puts a fake in use for as long as it lives.
class ScopedFakeGameServices {
public:
    ScopedFakeGameServices() { GameServices::Use(&fake); }
    ~ScopedFakeGameServices() { GameServices::Use(nullptr); }
    ScopedFakeGameServices(const ScopedFakeGameServices&) = delete;
    ScopedFakeGameServices& operator=(const ScopedFakeGameServices&) = delete;

    FakeGameServices fake;
};

}  // namespace platform::services
