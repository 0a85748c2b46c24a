/*
 * Runs one coroutine on the surviving instance that counts seconds, stores the count after each
 * one, and shows the dialog when the limit is reached and nothing is being played. The stored
 * answer steers it: only the remind value, which is also the default, keeps it going. The dialog's
 * listeners write that answer back and clear the showing flag that blocks a second dialog.
 */
#include "game/social/GameRatingDialouge.h"

#include "game/session/ZintraGameManger.h"
#include "game/social/Watch.h"
#include "game/social/ZintraNativeRatePopup.h"

void GameRatingDialouge::OnCreate() {
    if (instance) {
        engine::Destroy(object());
        return;
    }
    instance = this;
    scene().KeepAcrossReload(object());
}

void GameRatingDialouge::OnFirstFrame() {
    // A duplicate that OnCreate marked for destruction must not start a second count.
    if (instance.get() == this) StartRoutine(PopUpShowRoutine());
}

bool GameRatingDialouge::Busy() {
    if (Watch::Get().replaying()) return true;
    auto* manager = ZintraGameManger::instance.get();
    return manager && manager->gameState == ZintraGameManger::GameState::game;
}

// The stored answer is looked at only between counts: an answer given while a count runs takes
// effect once that count is complete.
Routine GameRatingDialouge::PopUpShowRoutine() {
    const float pause = 1;
    totalSecondsElapsed = GetSecondsElapsed();
    if (GetRateStatusFromPrefs() != remindValueString) co_return;
    while (true) {
        while (totalSecondsElapsed < showEveryXSeconds) {
            co_await Wait::Seconds(pause);
            ++totalSecondsElapsed;
            // Saved after every second, so a restart at 400 of 900 goes on from 400.
            SaveSecondsElapsed(totalSecondsElapsed);
        }
        // If the count fills while the dialog is still open, it stays full and this test repeats
        // each frame until an answer arrives.
        if (GetRateStatusFromPrefs() == remindValueString && !showing) {
            while (Busy()) co_await Wait::EndOfFrame();
            Show();
            ResetTotalSecondsElapsed();
        }
        co_await Wait::EndOfFrame();
        if (GetRateStatusFromPrefs() != remindValueString) co_return;
    }
}

void GameRatingDialouge::Show() {
    ZintraNativeRatePopup popup("Do you like the game?", "Rate us, please", "Rate Us", "No, Thanks",
                                "Later");
    popup.SetAppleId(appleID);
    popup.SetAndroidAppUrl(androidAppURL);
    // The answers outlive this component's scene only as long as the dialog: a weak reference.
    Ref<GameRatingDialouge> self = this;
    // Each listener owns copies of the reference and the value, so the preference is written even
    // if the component is gone.
    auto answer = [self](std::string value) {
        return [self, value] {
            engine::Prefs::SetString("RATEPOPUPPREF", value);
            if (auto* dialog = self.get()) dialog->showing = false;
        };
    };
    popup.AddDeclineListener(answer(declinedValueString));
    popup.AddRemindListener(answer(remindValueString));
    popup.AddRateUsListener(answer(ratedValueString));
    popup.AddDismissListener(answer(remindValueString));
    popup.Show();
    showing = true;
}

std::string GameRatingDialouge::GetRateStatusFromPrefs() {
    return engine::Prefs::GetString(rateStatusPrefString, remindValueString);
}

int GameRatingDialouge::GetSecondsElapsed() {
    return engine::Prefs::GetInt(totalSecondsElapsedPrefString, 0);
}

void GameRatingDialouge::SaveSecondsElapsed(int seconds) {
    engine::Prefs::SetInt(totalSecondsElapsedPrefString, seconds);
}

void GameRatingDialouge::ResetTotalSecondsElapsed() {
    totalSecondsElapsed = 0;
    SaveSecondsElapsed(0);
}
