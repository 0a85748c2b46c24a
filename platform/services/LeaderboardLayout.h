// Where the leaderboard screen's parts lie on a screen of a given size: a panel with the title,
// one line a row (rank, name, score, date, and WATCH where a replay is kept), the player's last
// game under them when it is not among them, and a back button. Pixels, origin top-left, y down;
// measured without a painter, so input and drawing agree.
#pragma once

#include <vector>

#include "platform/dialogs/DialogLayout.h"

namespace platform::services {

using dialogs::Box;

struct LeaderboardLayout {
    Box panel;
    float titleY = 0, titleSize = 0;
    float textSize = 0;
    std::vector<Box> rows;   // the shown rows, then the last game's line when it is apart
    std::vector<Box> watch;  // the WATCH button of each line
    float rankX = 0, nameX = 0, scoreX = 0, dateX = 0;
    Box back;

    static LeaderboardLayout For(size_t lines, int screenWidth, int screenHeight);
};

}  // namespace platform::services
