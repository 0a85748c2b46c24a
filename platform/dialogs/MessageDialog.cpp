/*
 * Fills a Dialog and hands it to the screen, which keeps its own shared pointer, so the dialog
 * outlives this object. Show does nothing while the dialog is open; once it is answered, Show can
 * open it again.
 */
#include "platform/dialogs/MessageDialog.h"

#include "platform/dialogs/DialogScreen.h"

namespace platform::dialogs {

MessageDialog::MessageDialog(std::string title, std::string message)
    : dialog_(std::make_shared<Dialog>()) {
    dialog_->title = std::move(title);
    dialog_->message = std::move(message);
}

void MessageDialog::AddButton(std::string title, std::function<void()> onChosen) {
    dialog_->buttons.push_back({std::move(title), std::move(onChosen)});
}

void MessageDialog::SetDismissCallback(std::function<void()> onDismissed) {
    dialog_->onDismissed = std::move(onDismissed);
}

void MessageDialog::Show() {
    DialogScreen::Get().Open(dialog_);
}

bool MessageDialog::showing() const {
    return DialogScreen::Get().isOpen(dialog_.get());
}

}  // namespace platform::dialogs
