// A picture to draw: a shared, immutable image. Plain value, cheap to copy; an empty sprite
// draws as a filled quad in the renderer's colour. The procedural pictures below are white, so
// a renderer's colour tints them; each is made on first use and shared from then on.
#pragma once

#include <memory>

#include "engine/render/Painter.h"

namespace engine {

struct Sprite {
    std::shared_ptr<const Image> image;

    explicit operator bool() const { return image != nullptr; }
    bool operator==(const Sprite& o) const { return image == o.image; }

    // Solid white, for bricks, walls and lines that want crisp edges.
    static Sprite WhiteSquare();
    // A white square with rounded corners (radius a quarter of the side), for bricks and
    // buttons; it stretches with the renderer, corners included.
    static Sprite RoundedRect();
    // A white disc with an anti-aliased rim, for balls and pickups.
    static Sprite Circle();
    // A white dot with a soft edge (the default particle).
    static Sprite SoftDot();
};

}  // namespace engine
