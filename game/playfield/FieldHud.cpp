#include "game/playfield/FieldHud.h"

#include <string>

#include "game/playfield/HeroBallHandler.h"

void FieldHud::LateUpdate() {
    engine::WorldText* text = balls.get();
    if (!text) return;
    HeroBallHandler* handler = HeroBallHandler::instance.get();
    size_t count = handler ? handler->ballList.size() : 0;
    text->enabled(count > 1);
    // Not `"x" + std::to_string(...)`: at -O3 GCC 12 wrongly reports that front insert as an
    // overlapping copy (-Wrestrict).
    text->text = std::string("x").append(std::to_string(count));
}
