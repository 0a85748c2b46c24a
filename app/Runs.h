// The three ways to run the game; each returns the process's exit code.
#pragma once

#include "app/Options.h"

// In a window. Without a display it says so and plays the demo instead, unless a mode was
// asked for explicitly.
int RunWindow(const Options& options);
// The autopilot plays headless games back to back for options.seconds of game time.
int RunDemo(const Options& options);
// Plays an input script without a window, frame by frame as the script says.
int RunHeadless(const Options& options);
