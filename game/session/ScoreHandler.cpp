/*
 * Keeps the running score in memory and passes the lasting totals straight through to the
 * preference store. The score setter is the hub: reset and Deserialize use it too, so its side
 * effects apply to them as well.
 */
#include "game/session/ScoreHandler.h"

#include "game/core/Saturating.h"

using engine::Prefs;

void ScoreHandler::OnCreate() {
    instance = this;
}

void ScoreHandler::score(int value) {
    score_ = value;
    lifeTimeScore(SaturatingAdd(lifeTimeScore(), value));
    if (score_ > highScore()) {
        // Raised before the new record is stored, so a listener that reads highScore() still gets
        // the old one.
        if (!highscoreScoredInThisSession && OnScoredHighscore.hasListeners())
            OnScoredHighscore.Invoke(score_);
        highscoreScoredInThisSession = true;
        highScore(score_);
    }
}

int ScoreHandler::highScore() const {
    return Prefs::GetInt(kHighScoreKey, 0);
}
void ScoreHandler::highScore(int value) {
    Prefs::SetInt(kHighScoreKey, value);
}
int ScoreHandler::lifeTimeScore() const {
    return Prefs::GetInt(kLifeTimeScoreKey, 0);
}
void ScoreHandler::lifeTimeScore(int value) {
    Prefs::SetInt(kLifeTimeScoreKey, value);
}
int ScoreHandler::specialPoints() const {
    return Prefs::GetInt(kSpecialPointsKey, 0);
}
void ScoreHandler::specialPoints(int value) {
    Prefs::SetInt(kSpecialPointsKey, value);
}

void ScoreHandler::reset() {
    // Zero adds nothing to the lifetime score.
    score(0);
    secondaryScore = 0;
    highscoreScoredInThisSession = false;
}

ScoreHandlerData ScoreHandler::Serialize() const {
    return {score_, highscoreScoredInThisSession};
}

void ScoreHandler::Deserialize(const ScoreHandlerData& data) {
    score(data.score);
    // Restored after the score, because the setter above may itself turn the flag on.
    highscoreScoredInThisSession = data.highScoreScoredInThisSession;
}
