#include "game/demo/GameRunner.h"

#include "engine/base/Random.h"
#include "engine/time/Time.h"
#include "game/playfield/HeroBallHandler.h"
#include "game/scene/GameScene.h"
#include "game/session/GameFinishedManager.h"
#include "game/session/ScoreHandler.h"
#include "game/session/ZintraGameManger.h"
#include "game/social/Watch.h"

using engine::Time;

GameRunner::GameRunner(engine::Backend& backend, uint64_t seed) {
    engine::Random::Seed(seed);
    scene_ = std::make_unique<engine::Scene>(GameScene::Build);
    // The loop first: it hands the backend's sound device to the game, and loading may play.
    loop_ = std::make_unique<engine::FrameLoop>(backend, *scene_);
    scene_->Load();
}

GameRunner::~GameRunner() {
    loop_.reset();
    scene_.reset();
}

bool GameRunner::Frame() {
    bool open = loop_->RunFrame();
    Track();
    return open;
}

std::optional<GameRunner::GameRecord> GameRunner::gameInProgress() const {
    if (!inGame_) return std::nullopt;
    GameRecord record = current_;
    if (ScoreHandler* scores = ScoreHandler::instance.get()) record.score = scores->score();
    record.frames = Time::frameCount - startFrame_;
    record.seconds = Time::time - startTime_;
    return record;
}

// A game runs from the frame its state turns to `game` to the frame the field declares it over.
void GameRunner::Track() {
    if (Watch::Get().replaying()) return;  // a best game played again is no new game
    ZintraGameManger* manager = ZintraGameManger::instance.get();
    GameFinishedManager* finish = GameFinishedManager::instance.get();
    if (!manager || !finish) return;
    if (!inGame_ && manager->gameState == ZintraGameManger::GameState::game && !finish->gameOver) {
        inGame_ = true;
        current_ = GameRecord{static_cast<int>(games_.size()) + 1};
        startTime_ = Time::time;
        startFrame_ = Time::frameCount;
    }
    if (!inGame_) return;
    if (!finish->gameOver) {
        if (HeroBallHandler* balls = HeroBallHandler::instance.get())
            current_.ballsAtEnd = static_cast<int>(balls->ballList.size());
        return;
    }
    if (ScoreHandler* scores = ScoreHandler::instance.get()) current_.score = scores->score();
    current_.frames = Time::frameCount - startFrame_;
    current_.seconds = Time::time - startTime_;
    games_.push_back(current_);
    inGame_ = false;
    if (onGameOver) onGameOver(games_.back());
}
