// The desktop's system dialogs: a modal panel over the game, drawn with the engine's painter.
// While a dialog is open the scene is dimmed and holds still, and the dialog has all the input:
// Enter chooses the default button, Escape or a click outside the panel closes it without a
// choice, a click on a button chooses it. Each answer runs exactly one callback, on the frame
// loop, and closes the dialog. Dialogs opened while one is up stack over it.
#pragma once

#include <memory>
#include <vector>

#include "engine/ui/Overlay.h"
#include "platform/dialogs/Dialog.h"

namespace platform::dialogs {

class DialogScreen : public engine::Overlay {
public:
    static DialogScreen& Get();

    // Shows `dialog` over anything else; a dialog already open stays as it is.
    void Open(std::shared_ptr<Dialog> dialog);
    bool isOpen(const Dialog* dialog) const;
    // The dialog that has the input, or null.
    const Dialog* top() const { return stack_.empty() ? nullptr : stack_.back().get(); }

    int layer() const override { return 100; }
    bool modal() const override { return !stack_.empty(); }
    void Tick(const engine::InputState& input, float realSeconds) override;
    void Draw(engine::Painter& painter) override;

private:
    static constexpr int kNothing = -1;
    static constexpr int kOutside = -2;
    // A button's index, kOutside or kNothing under the point (pixels, y down).
    int HitTest(float x, float y, int width, int height) const;
    void Answer(int choice);

    std::vector<std::shared_ptr<Dialog>> stack_;
    int pressed_ = kNothing;
    float openFor_ = 0;
};

}  // namespace platform::dialogs
