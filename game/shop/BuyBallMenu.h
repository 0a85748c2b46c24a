// The shop screen. Arrives with the shop; the screen switch only keeps a reference to it.
#pragma once

#include "game/core/Engine.h"

class BuyBallMenu : public Component {};
