// The game's own promotions, which the desktop's house adverts show: the ball shop, two
// power-ups and the game itself, drawn with the game's art.
#pragma once

#include <vector>

#include "platform/ads/Promotion.h"

std::vector<platform::ads::Promotion> HousePromotions();
