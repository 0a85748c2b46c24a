/*
 * Lays out the leaderboard from the number of lines and the screen size alone, everything scaled
 * by one unit. The panel grows by a fixed step per line, and each row gets a watch box at its
 * right end.
 */
#include "platform/services/LeaderboardLayout.h"

#include <algorithm>

namespace platform::services {

LeaderboardLayout LeaderboardLayout::For(size_t lines, int screenWidth, int screenHeight) {
    LeaderboardLayout l;
    float w = float(std::max(screenWidth, 1)), h = float(std::max(screenHeight, 1));
    float unit = std::min(w / 540.f, h / 960.f);
    float pad = 20 * unit;
    float step = 54 * unit;
    l.panel.w = std::min(w - 2 * pad, 510 * unit);
    // An empty board keeps room for one line: 110 + 54 + 110 = 274 at unit 1.
    l.panel.h = 110 * unit + step * float(std::max<size_t>(lines, 1)) + 110 * unit;
    l.panel.x = (w - l.panel.w) / 2;
    // Centred until too tall, then held at pad so the title stays on screen.
    l.panel.y = std::max(pad, (h - l.panel.h) / 2);
    l.titleSize = 34 * unit;
    l.titleY = l.panel.y + 50 * unit;
    l.textSize = 19 * unit;
    float x = l.panel.x + pad;
    l.rankX = x + 30 * unit;
    l.nameX = x + 62 * unit;
    l.scoreX = x + 255 * unit;
    l.dateX = x + 268 * unit;
    float top = l.panel.y + 100 * unit;
    for (size_t i = 0; i < lines; ++i) {
        Box row{x, top + step * float(i), l.panel.w - 2 * pad, step - 6 * unit};
        l.rows.push_back(row);
        float bw = 82 * unit, bh = row.h - 8 * unit;
        l.watch.push_back({row.x + row.w - bw - 4 * unit, row.y + 4 * unit, bw, bh});
    }
    l.back = {l.panel.x + (l.panel.w - 200 * unit) / 2, l.panel.y + l.panel.h - 86 * unit,
              200 * unit, 64 * unit};
    return l;
}

}  // namespace platform::services
