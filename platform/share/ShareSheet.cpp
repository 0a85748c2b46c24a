/*
 * Queues shares and shows the first until it is answered. Tick turns Escape or a finished press
 * into Choose, which either ends the share at once through Done or sets a notice that Tick counts
 * down before calling Done. Done drops the front share, and the next in the queue takes its place.
 * The sheet joins the overlays with the first share and leaves them with the last.
 */
#include "platform/share/ShareSheet.h"

#include "engine/backend/Clipboard.h"
#include "platform/draw/Panel.h"
#include "platform/store/Store.h"

namespace platform::share {

using engine::Colour;
using engine::TextAlign;
using L = ShareSheetLayout;

namespace {
using namespace draw::panel;
const Colour kVeil{0.02f, 0.01f, 0.05f, 0.5f};
const Colour kLink{0.5f, 0.8f, 1.f, 1};
const Colour kNotice{0.5f, 0.95f, 0.6f, 1};
const Colour kFailure{1.f, 0.45f, 0.4f, 1};
// In the order of the layout's choices, since Draw uses one index for both.
const char* const kLabels[L::kCount] = {"COPY", "OPEN LINK", "CANCEL"};

// A text too wide for the sheet is drawn smaller rather than past its edges.
float FittedSize(engine::Painter& painter, const std::string& text, float size, float width,
                 bool bold) {
    // Takes width to grow in step with size: text 600 wide at size 19 with room for 460 is drawn
    // at about 14.6.
    float measured = painter.MeasureText(text, size, bold);
    return measured > width ? size * width / measured : size;
}
}  // namespace

ShareSheet::~ShareSheet() {
    engine::Overlays::Remove(*this);
}

// The space is put in only between two non-empty parts, so a lone message or link is copied
// exactly.
std::string ShareSheet::ClipboardText(const std::string& message, const std::string& link) {
    if (message.empty()) return link;
    if (link.empty()) return message;
    return message + " " + link;
}

void ShareSheet::Open(const std::string& message, const std::string& link) {
    // Only the first share registers the sheet and resets its state; a later one must not disturb
    // the press or notice of the share on screen.
    if (queue_.empty()) {
        engine::Overlays::Add(*this);
        pressed_ = L::kNothing;
        notice_.clear();
    }
    queue_.emplace_back(message, link);
}

void ShareSheet::Tick(const engine::InputState& input, float realSeconds) {
    if (queue_.empty()) return;
    // Input is ignored while a notice shows, so one share cannot be answered twice.
    if (!notice_.empty()) {
        // The choice is made; the sheet stays a moment to say how it went.
        noticeLeft_ -= realSeconds;
        if (noticeLeft_ <= 0) Done();
        return;
    }
    if (input.keysDown[int(engine::Key::Escape)]) return Choose(L::kCancel);
    L l = L::For(input.screenWidth, input.screenHeight);
    int under =
        l.HitTest(input.pointerPosition.x, float(input.screenHeight) - input.pointerPosition.y);
    if (input.pointerDown) pressed_ = under;
    if (!input.pointerUp) return;
    int pressed = pressed_;
    pressed_ = L::kNothing;
    // A press on the bare panel is kNothing and leaves the sheet open, while one that begins and
    // ends outside the panel cancels.
    if (pressed != under || pressed == L::kNothing) return;
    Choose(pressed == L::kOutside ? int(L::kCancel) : pressed);
}

void ShareSheet::Choose(int choice) {
    // These refer into the queue's front entry, which Done erases, so they must not be used after
    // it.
    const auto& [message, link] = queue_.front();
    noticeFailed_ = false;
    if (choice == L::kCopy) {
        noticeFailed_ = !engine::Clipboard::SetText(ClipboardText(message, link));
        notice_ = noticeFailed_ ? "The clipboard did not take it" : "Copied to the clipboard";
    } else if (choice == L::kOpenLink) {
        noticeFailed_ = !Store::Get().OpenUrl(link);
        notice_ = noticeFailed_ ? "The link cannot be opened" : "Opening the link...";
    }
    // Cancel sets no notice and so closes without the wait.
    if (notice_.empty()) return Done();
    noticeLeft_ = kNoticeSeconds;
}

void ShareSheet::Done() {
    queue_.erase(queue_.begin());
    // A notice left standing would make Tick treat the next share as already answered.
    notice_.clear();
    pressed_ = L::kNothing;
    if (queue_.empty()) engine::Overlays::Remove(*this);
}

void ShareSheet::Draw(engine::Painter& painter) {
    if (queue_.empty()) return;
    const auto& [message, link] = queue_.front();
    draw::Veil(painter, kVeil);
    L l = L::For(painter.width(), painter.height());
    float unit = l.textSize / 19;
    draw::Rect p{l.panel.x, l.panel.y, l.panel.w, l.panel.h};
    draw::Panel(painter, p, unit);
    float cx = p.x + p.w / 2;
    painter.DrawText("Share Via", cx, l.titleY, l.titleSize, kText, TextAlign::Center, true);
    // Leaves 20 units free on each side: a panel of 500 units has room for 460.
    float room = p.w - 40 * unit;
    painter.DrawText(message, cx, l.messageY, FittedSize(painter, message, l.textSize, room, false),
                     kText, TextAlign::Center, false);
    painter.DrawText(link, cx, l.linkY, FittedSize(painter, link, l.textSize, room, false), kLink,
                     TextAlign::Center, false);
    if (!notice_.empty())
        painter.DrawText(notice_, cx, l.linkY + 40 * unit,
                         FittedSize(painter, notice_, l.textSize * 1.1f, room, true),
                         noticeFailed_ ? kFailure : kNotice, TextAlign::Center, true);
    for (int i = 0; i < L::kCount; ++i) {
        const Box& b = l.choices[i];
        Colour fill = i == L::kCancel ? kButton : kAccent;
        if (pressed_ == i) fill = draw::Pressed(fill);
        draw::FillRoundRect(painter, {b.x, b.y, b.w, b.h}, 12 * unit, fill);
        painter.DrawText(kLabels[i], b.x + b.w / 2, b.y + b.h / 2, 20 * unit, kText,
                         TextAlign::Center, true);
    }
}

}  // namespace platform::share
