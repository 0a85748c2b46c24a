#include "game/playfield/FieldHud.h"

#include <string>

#include "game/playfield/HeroBallHandler.h"

void FieldHud::LateUpdate() {
    engine::WorldText* text = balls.get();
    if (!text) return;
    HeroBallHandler* handler = HeroBallHandler::instance.get();
    size_t count = handler ? handler->ballList.size() : 0;
    text->enabled(count > 1);
    text->text = "x" + std::to_string(count);
}
