// The rate-us dialog over the dialogs package, taking plain callbacks. Each listener keeps one
// callback: a later Add replaces the earlier one. Construct, configure (store page, listeners),
// then Show once.
#pragma once

#include <functional>
#include <string>

#include "platform/dialogs/RateDialog.h"

class ZintraNativeRatePopup {
public:
    ZintraNativeRatePopup(std::string title, std::string message, std::string rateUsButtonText,
                          std::string declineButtonText, std::string laterButtonText);

    void SetAppleId(std::string appleID);
    void SetAndroidAppUrl(std::string androidAppUrl);
    void AddDeclineListener(std::function<void()> callback);
    void AddRemindListener(std::function<void()> callback);
    void AddRateUsListener(std::function<void()> callback);
    void AddDismissListener(std::function<void()> callback);
    void Show();

    platform::dialogs::RateDialog popUp;
};
