// The background music: a calm 16-bar loop in C major at 80 beats a minute (48 s) with bass,
// pad, arpeggio and a soft melody, rendered on a circle so its end runs into its start without
// a seam. Synthesised on first use and shared from then on (44.1 kHz mono).
#pragma once

#include <future>

#include "game/art/Sounds.h"

namespace art {

inline constexpr float kMusicBeatsPerMinute = 80;
inline constexpr int kMusicBars = 16;

Clip BackgroundMusic();
// The same music, made on a thread of its own from the first call on, so the game need not
// wait for it at start-up; read it when it is ready.
std::shared_future<Clip> BackgroundMusicSoon();

}  // namespace art
