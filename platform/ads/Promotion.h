// One of the game's own promotions, which the house adverts show: a picture from the game's art
// and two lines of text on the promotion's colours.
#pragma once

#include <memory>
#include <string>

#include "engine/base/Colour.h"
#include "engine/render/Painter.h"

namespace platform::ads {

struct Promotion {
    std::string title;
    std::string line;
    std::shared_ptr<const engine::Image> art;
    engine::Colour background{0.1f, 0.08f, 0.18f, 1};
    engine::Colour accent{0.2f, 0.7f, 0.65f, 1};
};

}  // namespace platform::ads
