// What a recorded game began from besides its seed, carried in its script: the save, taken
// from the player's store when the recording starts and put into the empty in-memory store
// before the replay (coins, best score and settings as they were in the window), and the wall
// clock, which on both sides reads the recording's start plus the game's real seconds since.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/input/InputScriptFile.h"

namespace engine {

// Every value of the open store, as the script's save lines.
std::vector<ScriptSaveValue> SaveForRecording();
// Empties the store (in memory only) and fills it with these values.
void StartFromSave(const std::vector<ScriptSaveValue>& save);
// From now on the wall clock (engine::Clock) reads `start` plus the whole real seconds the
// game has run (Time::unscaledTime), the same in the window and in the replay. With nothing,
// the system clock again.
void StartClockAt(std::optional<int64_t> start);

}  // namespace engine
