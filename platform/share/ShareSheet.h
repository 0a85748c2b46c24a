// The desktop's share chooser: a small sheet over the game titled "Share Via" that copies the
// message and the link to the clipboard (and says so for a moment), or opens the link in the
// browser through the store's opener. Cancel, Escape or a click beside it close it. While it is
// open the game holds still; a second share asked for meanwhile opens once this one closes.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Overlay.h"
#include "platform/share/Share.h"
#include "platform/share/ShareSheetLayout.h"

namespace platform::share {

class ShareSheet : public Share, public engine::Overlay {
public:
    ~ShareSheet() override;

    void Open(const std::string& message, const std::string& link) override;
    bool isOpen() const { return !queue_.empty(); }
    // Shares still waiting, the one on screen included.
    size_t waiting() const { return queue_.size(); }
    // The line on the sheet after a choice ("Copied to the clipboard"), empty before one.
    const std::string& notice() const { return notice_; }

    // The text a copy puts on the clipboard.
    static std::string ClipboardText(const std::string& message, const std::string& link);
    static constexpr float kNoticeSeconds = 1.2f;

    int layer() const override { return 95; }
    bool modal() const override { return isOpen(); }
    void Tick(const engine::InputState& input, float realSeconds) override;
    void Draw(engine::Painter& painter) override;

private:
    void Choose(int choice);
    void Done();

    std::vector<std::pair<std::string, std::string>> queue_;  // message, link
    int pressed_ = ShareSheetLayout::kNothing;
    std::string notice_;
    bool noticeFailed_ = false;  // the notice says a choice did not work
    float noticeLeft_ = 0;       // real seconds until the sheet closes after a notice
};

}  // namespace platform::share
