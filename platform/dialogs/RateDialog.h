// The rate-us dialog of the desktop's dialogs package: rate, later and decline buttons. Rate
// opens the store page (through the platform's store) and then runs its callback. Each answer
// keeps one callback; a later Set replaces it, even while the dialog is open.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform::dialogs {

struct Dialog;

class RateDialog {
public:
    RateDialog(std::string title, std::string message, std::string rateText,
               std::string declineText, std::string laterText);

    // The other phone platform's store id; the desktop keeps it and never opens it.
    void SetAppleId(std::string appleId);
    void SetStorePageUrl(std::string url);
    void SetRateCallback(std::function<void()> callback);
    void SetDeclineCallback(std::function<void()> callback);
    void SetLaterCallback(std::function<void()> callback);
    void SetDismissCallback(std::function<void()> callback);
    void Show();
    bool showing() const;

    const std::string& appleId() const;
    const std::string& storePageUrl() const;

    struct Answers;

private:
    std::shared_ptr<Answers> answers_;
    std::shared_ptr<Dialog> dialog_;
};

}  // namespace platform::dialogs
