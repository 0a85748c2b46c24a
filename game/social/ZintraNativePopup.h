// A message box over the dialogs package, taking plain callbacks: buttons, each with its
// callback, and one callback for a close without a choice. Construct, configure, Show once.
#pragma once

#include <functional>
#include <string>

#include "platform/dialogs/MessageDialog.h"

class ZintraNativePopup {
public:
    ZintraNativePopup(std::string title, std::string dialogMessage);

    void AddAction(std::string title, std::function<void()> callback);
    // Replaces an earlier one.
    void AddDismissListener(std::function<void()> callback);
    void Show();

    platform::dialogs::MessageDialog popUp;
};
