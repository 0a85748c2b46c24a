#include "game/screens/SaveNotice.h"

namespace {

// A reason is an error text; one longer than the strip is cut, the log has it whole.
constexpr size_t kLongestReason = 64;

}  // namespace

std::string SaveNotice::Message(const std::string& reason) {
    std::string shortened =
        reason.size() <= kLongestReason ? reason : reason.substr(0, kLongestReason - 3) + "...";
    return "progress is not being saved: " + shortened;
}

void SaveNotice::LateUpdate() {
    std::string reason = engine::Prefs::NotSavingReason();
    if (reason == shown_) return;
    shown_ = std::move(reason);
    if (auto* label = text.get()) label->text = Message(shown_);
    if (auto* o = strip.get()) o->SetActive(!shown_.empty());
}
