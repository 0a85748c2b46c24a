#include "game/social/ZintraNativePopup.h"

namespace {
// The package's callback type, holding the game's callback and doing nothing but call it.
std::function<void()> Adapter(std::function<void()> callback) {
    return [callback = std::move(callback)] {
        if (callback) callback();
    };
}
}  // namespace

ZintraNativePopup::ZintraNativePopup(std::string title, std::string dialogMessage)
    : popUp(std::move(title), std::move(dialogMessage)) {}

void ZintraNativePopup::AddAction(std::string title, std::function<void()> callback) {
    popUp.AddButton(std::move(title), Adapter(std::move(callback)));
}

void ZintraNativePopup::AddDismissListener(std::function<void()> callback) {
    popUp.SetDismissCallback(Adapter(std::move(callback)));
}

void ZintraNativePopup::Show() {
    popUp.Show();
}
