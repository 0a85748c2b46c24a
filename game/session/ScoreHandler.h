// The score of the game in progress, and the three numbers that outlive it: the high score,
// the lifetime score and the special points (the currency). Those three live only in the
// preference store, so every write is saved at once.
#pragma once

#include "game/core/Engine.h"
#include "game/core/Event.h"
#include "game/session/ScoreHandlerData.h"

class ScoreHandler : public Component {
public:
    ZINTRA_COMPONENT(ScoreHandler)
    static inline Ref<ScoreHandler> instance;

    static constexpr const char* kHighScoreKey = "HIGHSCORE";
    static constexpr const char* kLifeTimeScoreKey = "LIFETIMESCORE";
    static constexpr const char* kSpecialPointsKey = "SPECIALPOINTS";

    int secondaryScore = 0;
    bool highscoreScoredInThisSession = false;
    // Raised with the score when the running game first passes the stored high score.
    Event<int> OnScoredHighscore;

    int score() const { return score_; }
    // Every write adds the whole new value to the lifetime score and may move the high score.
    void score(int value);

    int highScore() const;
    void highScore(int value);
    int lifeTimeScore() const;
    void lifeTimeScore(int value);
    int specialPoints() const;
    void specialPoints(int value);

    void reset();
    ScoreHandlerData Serialize() const;
    void Deserialize(const ScoreHandlerData& data);

    void OnCreate() override;

private:
    int score_ = 0;
};
