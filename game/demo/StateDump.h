// The state of a running game as JSON: what a bug report or a scenario test needs to see after
// the last frame of a run (game state, scores, time scale, balls, bricks, pickups, power-up
// timers and the log lines of the run).
#pragma once

#include <string>

namespace StateDump {

// Pickups are found by this tag on their objects.
inline constexpr const char* kPickupTag = "Pickup";

std::string ToJson();
// False if the file could not be written.
bool WriteFile(const std::string& path);

}  // namespace StateDump
