/*
 * Copies particle into main before tinting, and does nothing when that is empty.
 */
#include "game/playfield/EnemyBrickHItEffect.h"

void EnemyBrickHItEffect::SetColor(Colour col) {
    main = particle;
    if (auto* settings = main.get()) settings->SetStartColour(col);
}
