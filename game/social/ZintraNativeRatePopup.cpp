/*
 * Passes the dialog's texts, store page details and callbacks on to popUp, which holds them all;
 * this class keeps no state of its own. The listeners are wrapped on the way so that an empty one
 * can be registered too.
 */
#include "game/social/ZintraNativeRatePopup.h"

namespace {
// The package's callback type, holding the game's callback and doing nothing but call it.
std::function<void()> Adapter(std::function<void()> callback) {
    return [callback = std::move(callback)] {
        // Without this test an empty callback would throw std::bad_function_call when the dialog
        // calls it.
        if (callback) callback();
    };
}
}  // namespace

ZintraNativeRatePopup::ZintraNativeRatePopup(std::string title, std::string message,
                                             std::string rateUsButtonText,
                                             std::string declineButtonText,
                                             std::string laterButtonText)
    : popUp(std::move(title), std::move(message), std::move(rateUsButtonText),
            std::move(declineButtonText), std::move(laterButtonText)) {}

void ZintraNativeRatePopup::SetAppleId(std::string appleID) {
    popUp.SetAppleId(std::move(appleID));
}

void ZintraNativeRatePopup::SetAndroidAppUrl(std::string androidAppUrl) {
    popUp.SetStorePageUrl(std::move(androidAppUrl));
}

void ZintraNativeRatePopup::AddDeclineListener(std::function<void()> callback) {
    popUp.SetDeclineCallback(Adapter(std::move(callback)));
}

// What the game calls remind is the package's later callback, the choice that goes with
// laterButtonText.
void ZintraNativeRatePopup::AddRemindListener(std::function<void()> callback) {
    popUp.SetLaterCallback(Adapter(std::move(callback)));
}

void ZintraNativeRatePopup::AddRateUsListener(std::function<void()> callback) {
    popUp.SetRateCallback(Adapter(std::move(callback)));
}

void ZintraNativeRatePopup::AddDismissListener(std::function<void()> callback) {
    popUp.SetDismissCallback(Adapter(std::move(callback)));
}

void ZintraNativeRatePopup::Show() {
    popUp.Show();
}
