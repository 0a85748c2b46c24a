// What it takes to play one game again exactly, kept compactly with its leaderboard entry: where
// the game's world stood when its scene loaded (the random generator, the game's clock, the save,
// whether the game started by itself) and each game frame's input and real time from there to
// the report of its score. It also holds the rules it was played under and its result, so that a
// replay that no longer matches the game is refused instead of shown wrong.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/prefs/PrefsValue.h"

struct GameTape {
    // Raised whenever a change to the game makes the same input play a different game.
    static constexpr uint32_t kRulesVersion = 1;

    struct Clock {
        double time = 0, unscaledTime = 0;
        uint64_t frameCount = 0;
        float timeScale = 1, deltaTime = 0, unscaledDeltaTime = 0;
        int targetFrameRate = -1;
        static Clock Now();
        void Apply() const;
    };
    struct Frame {
        engine::InputState input;  // as the game saw it
        double seconds = 0;        // the real time the frame took
    };

    uint32_t rules = kRulesVersion;
    engine::Random::State random;
    Clock clock;
    std::vector<std::pair<std::string, engine::PrefValue>> save;
    bool startsByItself = false;  // the scene was loaded to start a game at once
    std::vector<Frame> frames;
    int64_t score = 0;  // the score the game reported, at its last frame

    std::string Encode() const;
    // Nothing for bytes that are not a whole tape.
    static std::optional<GameTape> Decode(const std::string& bytes);
};
