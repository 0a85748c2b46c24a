// A message dialog of the desktop's dialogs package: a title, a message, buttons added one by
// one, and a callback for a close without a choice. Shown by the dialog screen; the object may
// go before the player answers.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/dialogs/Dialog.h"

namespace platform::dialogs {

class MessageDialog {
public:
    MessageDialog(std::string title, std::string message);

    // The first button added is the one Enter chooses.
    void AddButton(std::string title, std::function<void()> onChosen);
    // Replaces an earlier one.
    void SetDismissCallback(std::function<void()> onDismissed);
    void Show();
    bool showing() const;

private:
    std::shared_ptr<Dialog> dialog_;
};

}  // namespace platform::dialogs
