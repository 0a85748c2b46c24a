// Answers the desktop's dialogs the way a player does, through the frame loop: keys, clicks on
// a button of the open dialog, clicks beside it. Works on the test backend's scripted input.
#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "engine/input/Input.h"
#include "platform/dialogs/DialogLayout.h"
#include "platform/dialogs/DialogScreen.h"
#include "support/SceneFixture.h"

namespace testing_support {

class DialogDriver {
public:
    DialogDriver(TestBackend& backend, std::function<void()> frame)
        : backend_(backend), frame_(std::move(frame)) {}

    static const platform::dialogs::Dialog* open() {
        return platform::dialogs::DialogScreen::Get().top();
    }

    void PressKey(engine::Key key) {
        Next([key](engine::InputState& s) { s.keysDown[int(key)] = true; });
    }
    // Down and up, a frame apart, at a point in pixels (y down from the top).
    void Click(float x, float y) { ClickFrom(x, y, x, y); }
    void ClickFrom(float x0, float y0, float x1, float y1) {
        Next([x0, y0](engine::InputState& s) {
            s.pointerDown = s.pointerHeld = true;
            s.pointerPosition = {x0, float(s.screenHeight) - y0, 0};
        });
        Next([x1, y1](engine::InputState& s) {
            s.pointerUp = true;
            s.pointerHeld = false;
            s.pointerPosition = {x1, float(s.screenHeight) - y1, 0};
        });
    }
    // The middle of the open dialog's button `index`.
    std::pair<float, float> ButtonCentre(size_t index) const {
        auto layout = platform::dialogs::DialogLayout::For(*open(), width, height);
        auto b = layout.buttons.at(index);
        return {b.x + b.w / 2, b.y + b.h / 2};
    }
    void ClickButton(size_t index) {
        auto [x, y] = ButtonCentre(index);
        Click(x, y);
    }
    // Closes whatever is left open, so the next test starts with none.
    void CloseAll() {
        for (int i = 0; i < 20 && open(); ++i) PressKey(engine::Key::Escape);
    }

    int width = 540;
    int height = 960;

private:
    void Next(std::function<void(engine::InputState&)> input) {
        backend_.script = [this, input](engine::InputState& s) {
            s.screenWidth = width;
            s.screenHeight = height;
            input(s);
        };
        frame_();
        backend_.script = [this](engine::InputState& s) {
            s.screenWidth = width;
            s.screenHeight = height;
        };
    }

    TestBackend& backend_;
    std::function<void()> frame_;
};

}  // namespace testing_support
