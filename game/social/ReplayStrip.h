// The strip over a replay: says that a recorded game is playing, how far it is, and offers
// LEAVE (Escape leaves too). Drawn over the game without taking its input.
#pragma once

#include "engine/ui/Overlay.h"
#include "platform/dialogs/DialogLayout.h"

class ReplayStrip : public engine::Overlay {
public:
    ~ReplayStrip() override;
    void Show();
    void Hide();
    bool shown() const { return shown_; }
    // Whether the real input asks to leave: Escape, or a click on LEAVE.
    bool Leaves(const engine::InputState& real) const;

    float progress = 0;

    int layer() const override { return 80; }
    bool modal() const override { return false; }
    void Tick(const engine::InputState&, float) override {}
    void Draw(engine::Painter& painter) override;

    // The LEAVE button (pixels, y down).
    static platform::dialogs::Box LeaveButton(int width, int height);

private:
    bool shown_ = false;
};
