/*
 * Builds a three-button Dialog whose callbacks look up what to do in a shared Answers when the
 * player chooses. The setters write to that same Answers, so a callback or address set after Show
 * still takes effect. Showing goes through the shared DialogScreen, as does the notice raised when
 * the store page fails to open.
 */
#include "platform/dialogs/RateDialog.h"

#include "platform/dialogs/DialogScreen.h"
#include "platform/dialogs/MessageDialog.h"
#include "platform/store/Store.h"

namespace platform::dialogs {

// Held by the RateDialog and by each button's callback, so it lives until the last of them goes.
struct RateDialog::Answers {
    std::string appleId;
    std::string url;
    std::function<void()> rate, decline, later, dismiss;
};

namespace {
// The player chose to rate and nothing opened (no browser opener, say): the dialog says so
// rather than closing as if it had worked.
void SayStorePageNotOpened() {
    // A local object is enough, as the screen shares ownership of its dialog.
    MessageDialog notice("Rate us", "The store page could not be opened");
    notice.AddButton("OK", [] {});
    notice.Show();
}

// Runs whatever callback the answer holds when the player answers, not when it was shown.
std::function<void()> Later(std::shared_ptr<RateDialog::Answers> answers,
                            std::function<void()> RateDialog::Answers::*which) {
    // An answer with no callback set just closes the dialog.
    return [answers, which] {
        if (auto& run = (*answers).*which) run();
    };
}
}  // namespace

RateDialog::RateDialog(std::string title, std::string message, std::string rateText,
                       std::string declineText, std::string laterText)
    : answers_(std::make_shared<Answers>()), dialog_(std::make_shared<Dialog>()) {
    dialog_->title = std::move(title);
    dialog_->message = std::move(message);
    // The callbacks capture this pointer and not the RateDialog, which may be gone by the time one
    // runs.
    std::shared_ptr<Answers> answers = answers_;
    dialog_->buttons.push_back({std::move(rateText), [answers] {
                                    // An empty address skips both the store and the notice.
                                    if (!answers->url.empty() &&
                                        !Store::Get().OpenUrl(answers->url))
                                        SayStorePageNotOpened();
                                    // Runs whether or not the page opened; a dialog opened here
                                    // would lie over the notice.
                                    if (answers->rate) answers->rate();
                                }});
    // On screen later comes before decline, the reverse of the constructor's parameters.
    dialog_->buttons.push_back({std::move(laterText), Later(answers, &Answers::later)});
    dialog_->buttons.push_back({std::move(declineText), Later(answers, &Answers::decline)});
    dialog_->defaultButton = 0;
    dialog_->onDismissed = Later(answers, &Answers::dismiss);
}

void RateDialog::SetAppleId(std::string appleId) {
    answers_->appleId = std::move(appleId);
}
void RateDialog::SetStorePageUrl(std::string url) {
    answers_->url = std::move(url);
}
void RateDialog::SetRateCallback(std::function<void()> callback) {
    answers_->rate = std::move(callback);
}
void RateDialog::SetDeclineCallback(std::function<void()> callback) {
    answers_->decline = std::move(callback);
}
void RateDialog::SetLaterCallback(std::function<void()> callback) {
    answers_->later = std::move(callback);
}
void RateDialog::SetDismissCallback(std::function<void()> callback) {
    answers_->dismiss = std::move(callback);
}

void RateDialog::Show() {
    DialogScreen::Get().Open(dialog_);
}

bool RateDialog::showing() const {
    return DialogScreen::Get().isOpen(dialog_.get());
}

const std::string& RateDialog::appleId() const {
    return answers_->appleId;
}
const std::string& RateDialog::storePageUrl() const {
    return answers_->url;
}

}  // namespace platform::dialogs
