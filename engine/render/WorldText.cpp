/*
 * Hands the component's text to the render batch unless nothing would show.
 */
#include "engine/render/WorldText.h"

#include <cmath>

#include "engine/render/RenderBatch.h"

namespace engine {

void WorldText::Draw(RenderBatch& batch) const {
    // With fontHeight 0.5, a y scale of -2 gives 1.
    float height = fontHeight * std::abs(transform().lossyScale().y);
    if (text.empty() || height <= 0 || colour.a <= 0) return;
    batch.Text(text, transform().position(), height, colour, align, bold);
}

}  // namespace engine
