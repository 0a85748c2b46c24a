/*
 * Measures the share sheet from the screen size alone and tells what lies under a point.
 */
#include "platform/share/ShareSheetLayout.h"

#include <algorithm>

namespace platform::share {

ShareSheetLayout ShareSheetLayout::For(int screenWidth, int screenHeight) {
    ShareSheetLayout l;
    float w = float(std::max(screenWidth, 1)), h = float(std::max(screenHeight, 1));
    // One unit is a pixel at 540 by 960; 1080 by 1920 gives 2, and 1920 by 1080 gives 1.125, the
    // height being the tighter.
    float unit = std::min(w / 540.f, h / 960.f);
    float pad = 20 * unit;
    l.panel.w = std::min(w - 2 * pad, 500 * unit);
    l.panel.h = 300 * unit;
    l.panel.x = (w - l.panel.w) / 2;
    l.panel.y = h - l.panel.h - pad;
    l.titleSize = 30 * unit;
    l.titleY = l.panel.y + 40 * unit;
    l.textSize = 19 * unit;
    l.messageY = l.panel.y + 92 * unit;
    l.linkY = l.panel.y + 124 * unit;
    float gap = 12 * unit;
    // Three buttons and two gaps fill the padded width: a 500 panel at unit 1 gives (500 - 40 -
    // 24) / 3, about 145.
    float bw = (l.panel.w - 2 * pad - 2 * gap) / 3, bh = 70 * unit;
    for (int i = 0; i < kCount; ++i)
        l.choices[i] = {l.panel.x + pad + float(i) * (bw + gap), l.panel.y + l.panel.h - bh - pad,
                        bw, bh};
    return l;
}

int ShareSheetLayout::HitTest(float x, float y) const {
    for (int i = 0; i < kCount; ++i)
        if (choices[i].Contains(x, y)) return i;
    // The gaps between buttons give kNothing, so a near miss does not close the sheet.
    return panel.Contains(x, y) ? kNothing : kOutside;
}

}  // namespace platform::share
