// The game in its real window: the Qt platform runs the event loop.
#pragma once

namespace app {

// Returns the program's exit status.
int runWindowed(int argc, char** argv);

}  // namespace app
