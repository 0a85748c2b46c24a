// Where the share sheet's parts lie: a panel at the foot of the screen with its title, the text
// to share and a row of choices. Pixels, origin top-left, y down; measured without a painter.
#pragma once

#include "platform/dialogs/DialogLayout.h"

namespace platform::share {

using dialogs::Box;

struct ShareSheetLayout {
    enum Choice { kCopy = 0, kOpenLink = 1, kCancel = 2, kCount = 3 };
    static constexpr int kNothing = -1, kOutside = -2;

    Box panel;
    float titleY = 0, titleSize = 0;
    float messageY = 0, linkY = 0, textSize = 0;
    Box choices[kCount];

    static ShareSheetLayout For(int screenWidth, int screenHeight);
    // A choice, kOutside or kNothing under the point.
    int HitTest(float x, float y) const;
};

}  // namespace platform::share
