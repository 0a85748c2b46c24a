// What an open dialog is: its texts, its buttons and what each answer runs. Message and rate-us
// dialogs both come down to this; the dialog screen shows it and runs exactly one answer.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform::dialogs {

struct Dialog {
    struct Button {
        std::string label;
        std::function<void()> onChosen;
    };
    std::string title;
    std::string message;
    std::vector<Button> buttons;
    // The button Enter chooses.
    size_t defaultButton = 0;
    // Closed without a choice: Escape, a click outside, the phone's back button.
    std::function<void()> onDismissed;
};

}  // namespace platform::dialogs
