// Where a dialog's parts lie on a screen of a given size: the panel in the middle, the wrapped
// message, a row of buttons along its bottom. Pixels, origin top-left, y down. Measured without
// a painter (text width estimated), so input and drawing agree, with or without a window.
#pragma once

#include <string>
#include <vector>

#include "platform/dialogs/Dialog.h"

namespace platform::dialogs {

struct Box {
    float x = 0, y = 0, w = 0, h = 0;
    bool Contains(float px, float py) const {
        return px >= x && px <= x + w && py >= y && py <= y + h;
    }
};

struct DialogLayout {
    Box panel;
    float titleY = 0;
    float titleSize = 0;
    std::vector<std::string> lines;
    float firstLineY = 0;
    float lineSize = 0;
    float lineStep = 0;
    std::vector<Box> buttons;
    float buttonTextSize = 0;

    static DialogLayout For(const Dialog& dialog, int screenWidth, int screenHeight);
};

}  // namespace platform::dialogs
