// The game in its real window: the Qt platform runs the event loop.
#pragma once

#include "app/CommandLine.h"

namespace app {

// Plays in the window, recording the game or playing a scenario as the command line asks.
// Returns the program's exit status.
int runWindowed(int argc, char** argv, const CommandLine& line);

}  // namespace app
