// Asks the player now and then to rate the game: counts the seconds the game runs (scaled game
// time, across launches) and, once enough have passed and no game is being played, shows the
// rate-us dialog. "Rate Us" and "No, Thanks" end the asking for good; "Later" or a close
// without an answer starts a new count. Kept across scene loads; a later copy removes itself.
#pragma once

#include <string>

#include "game/core/Engine.h"

class GameRatingDialouge : public Component {
public:
    ZINTRA_COMPONENT(GameRatingDialouge)
    static inline Ref<GameRatingDialouge> instance;

    std::string appleID;
    std::string androidAppURL;
    int showEveryXSeconds = 900;
    int totalSecondsElapsed = 0;

    Routine PopUpShowRoutine();
    int GetSecondsElapsed();
    void SaveSecondsElapsed(int seconds);
    void ResetTotalSecondsElapsed();

    void OnCreate() override;
    void OnFirstFrame() override;

    // The dialog is on screen (set by Show, cleared by every answer).
    bool isShowing() const { return showing; }

private:
    void Show();
    std::string GetRateStatusFromPrefs();
    // A game is being played, or a best game is being watched again: no dialog then.
    static bool Busy();

    std::string totalSecondsElapsedPrefString = "POPUPSECONDS";
    std::string rateStatusPrefString = "RATEPOPUPPREF";
    std::string ratedValueString = "RATED";
    std::string remindValueString = "REMIND";
    std::string declinedValueString = "DECLINE";
    bool showing = false;
};
