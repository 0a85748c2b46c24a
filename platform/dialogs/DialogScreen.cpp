/*
 * Keeps open dialogs on a stack whose top alone is drawn and takes input. Open pushes and Tick
 * turns keys or a full click into a choice, which Answer pops and runs. The screen is registered
 * as an overlay just while the stack holds something: the first Open adds it and the last Answer
 * removes it. Hit testing and drawing both compute the layout afresh from the top dialog, so
 * nothing stored can go stale when the window changes size.
 */
#include "platform/dialogs/DialogScreen.h"

#include <algorithm>

#include "platform/dialogs/DialogLayout.h"
#include "platform/draw/Shapes.h"

namespace platform::dialogs {

using engine::Colour;
using engine::Key;

namespace {
const Colour kVeil{0.02f, 0.01f, 0.05f, 0.62f};
const Colour kPanel{0.16f, 0.12f, 0.24f, 1};
const Colour kEdge{0.45f, 0.38f, 0.78f, 1};
const Colour kTitle{1, 1, 1, 1};
const Colour kText{0.84f, 0.82f, 0.92f, 1};
const Colour kDefault{0.16f, 0.66f, 0.6f, 1};
const Colour kOther{0.3f, 0.26f, 0.42f, 1};

Colour Darker(Colour c) {
    return {c.r * 0.7f, c.g * 0.7f, c.b * 0.7f, c.a};
}
}  // namespace

DialogScreen& DialogScreen::Get() {
    static DialogScreen screen;
    return screen;
}

void DialogScreen::Open(std::shared_ptr<Dialog> dialog) {
    // Without this check a dialog shown twice would sit on the stack twice and could be answered
    // twice.
    if (!dialog || isOpen(dialog.get())) return;
    if (stack_.empty()) engine::Overlays::Add(*this);
    stack_.push_back(std::move(dialog));
    // A press begun on the dialog beneath must not count as half a click on this one.
    pressed_ = kNothing;
    openFor_ = 0;
}

bool DialogScreen::isOpen(const Dialog* dialog) const {
    return std::any_of(stack_.begin(), stack_.end(),
                       [dialog](const auto& d) { return d.get() == dialog; });
}

int DialogScreen::HitTest(float x, float y, int width, int height) const {
    DialogLayout layout = DialogLayout::For(*stack_.back(), width, height);
    for (size_t i = 0; i < layout.buttons.size(); ++i) {
        const Box& b = layout.buttons[i];
        if (b.Contains(x, y)) return static_cast<int>(i);
    }
    // Inside the panel but off its buttons is kNothing, so a click on the text doesn't close the
    // dialog.
    return layout.panel.Contains(x, y) ? kNothing : kOutside;
}

void DialogScreen::Tick(const engine::InputState& input, float realSeconds) {
    if (stack_.empty()) return;
    openFor_ += realSeconds;
    // Answer may destroy this dialog, so every path returns straight after calling it.
    const Dialog& dialog = *stack_.back();
    if (input.keysDown[int(Key::Escape)]) return Answer(kOutside);
    if (input.keysDown[int(Key::Enter)])
        return Answer(dialog.buttons.empty() ? kOutside : int(dialog.defaultButton));
    // Pointer positions come with y up from the bottom.
    float x = input.pointerPosition.x;
    float y = float(input.screenHeight) - input.pointerPosition.y;
    int under = HitTest(x, y, input.screenWidth, input.screenHeight);
    if (input.pointerDown) pressed_ = under;
    if (input.pointerUp) {
        // Cleared on every release, so a press dragged off its button is forgotten.
        int pressed = pressed_;
        pressed_ = kNothing;
        // A press is an answer only where it both began and ended.
        if (pressed == under && pressed != kNothing) return Answer(pressed);
    }
}

// The dialog goes before its callback runs, so the callback may open another one.
void DialogScreen::Answer(int choice) {
    // This copy keeps the dialog alive after the pop, when the stack may have held its last owner.
    std::shared_ptr<Dialog> dialog = stack_.back();
    stack_.pop_back();
    pressed_ = kNothing;
    // Has to come before the callback: if that opens a dialog, Open finds the stack empty and adds
    // the overlay again.
    if (stack_.empty()) engine::Overlays::Remove(*this);
    std::function<void()> run;
    if (choice >= 0 && size_t(choice) < dialog->buttons.size())
        run = dialog->buttons[size_t(choice)].onChosen;
    else
        run = dialog->onDismissed;
    if (run) run();
}

void DialogScreen::Draw(engine::Painter& painter) {
    if (stack_.empty()) return;
    const Dialog& dialog = *stack_.back();
    draw::Veil(painter, kVeil);
    DialogLayout l = DialogLayout::For(dialog, painter.width(), painter.height());
    // Undoes the layout's 22 * unit.
    float unit = l.lineSize / 22;
    // A short rise as it opens.
    float rise = std::max(0.f, 1 - openFor_ / 0.15f) * 20 * unit;
    // At unit 1 the panel starts 20 pixels low, is 10 low after 0.075 s and in place from 0.15 s.
    auto moved = [rise](Box b) { return draw::Rect{b.x, b.y + rise, b.w, b.h}; };
    draw::Rect edge = moved(l.panel);
    draw::FillRoundRect(painter, {edge.x - 2, edge.y - 2, edge.w + 4, edge.h + 4}, 20 * unit,
                        kEdge);
    draw::FillRoundRect(painter, edge, 18 * unit, kPanel);
    float cx = l.panel.x + l.panel.w / 2;
    painter.DrawText(dialog.title, cx, l.titleY + rise, l.titleSize, kTitle,
                     engine::TextAlign::Center, true);
    for (size_t i = 0; i < l.lines.size(); ++i)
        painter.DrawText(l.lines[i], cx, l.firstLineY + float(i) * l.lineStep + rise, l.lineSize,
                         kText, engine::TextAlign::Center, false);
    for (size_t i = 0; i < l.buttons.size(); ++i) {
        Colour fill = i == dialog.defaultButton ? kDefault : kOther;
        // Stays dark until release, even if the pointer has moved off.
        if (pressed_ == int(i)) fill = Darker(fill);
        draw::Rect b = moved(l.buttons[i]);
        draw::FillRoundRect(painter, b, 14 * unit, fill);
        painter.DrawText(dialog.buttons[i].label, b.x + b.w / 2, b.y + b.h / 2, l.buttonTextSize,
                         kTitle, engine::TextAlign::Center, true);
    }
}

}  // namespace platform::dialogs
