// A snapshot of the running game's score, for saving and restoring it.
#pragma once

struct ScoreHandlerData {
    int score = 0;
    bool highScoreScoredInThisSession = false;
};
