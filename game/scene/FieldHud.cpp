/*
 * Refreshes whichever labels are set, after the frame's updates; without a ScoreHandler none of
 * them changes, not even the ball count.
 */
#include "game/scene/FieldHud.h"

#include <string>

#include "game/playfield/HeroBallHandler.h"
#include "game/session/ScoreHandler.h"

void FieldHud::LateUpdate() {
    ScoreHandler* scores = ScoreHandler::instance.get();
    if (!scores) return;
    if (auto* text = score.get()) text->text = std::to_string(scores->score());
    if (auto* text = highScore.get()) text->text = "BEST " + std::to_string(scores->highScore());
    if (auto* text = specialPoints.get())
        text->text = "\xE2\x97\x8F " + std::to_string(scores->specialPoints());
    if (auto* text = balls.get()) {
        HeroBallHandler* handler = HeroBallHandler::instance.get();
        size_t count = handler ? handler->ballList.size() : 0;
        // A single ball needs no count: the label shows from two balls up, as "x2".
        text->enabled(count > 1);
        text->text = "x" + std::to_string(count);
    }
}
