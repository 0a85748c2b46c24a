// The save a recorded game began from, carried in its script: taken from the player's store
// when the recording starts, and put into the empty in-memory store before the replay, so
// coins, best score and settings are what they were in the window.
#pragma once

#include <vector>

#include "engine/input/InputScriptFile.h"

namespace engine {

// Every value of the open store, as the script's save lines.
std::vector<ScriptSaveValue> SaveForRecording();
// Empties the store (in memory only) and fills it with these values.
void StartFromSave(const std::vector<ScriptSaveValue>& save);

}  // namespace engine
