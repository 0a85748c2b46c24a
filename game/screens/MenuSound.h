// The click every menu button makes before it does its work.
#pragma once

#include "game/audio/SoundsManager.h"

inline void PlayMenuClick() {
    if (auto* s = SoundsManager::instance.get()) s->PlayMenuButtonSound();
}
