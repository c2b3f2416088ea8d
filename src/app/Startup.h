// Program start: every window created once, in the game's fixed order, each creation handler run
// after its controls have their design values; then the chosen platform runs the event loop.
#pragma once

#include <iosfwd>
#include <memory>
#include <string>

#include "app/Game.h"
#include "forms/Application.h"

namespace app {

std::unique_ptr<game::Game> createGame(forms::Application& application);

// The folder of the running executable (from /proc/self/exe, else from argv[0]).
std::string executableFolder(const std::string& argv0);

// Sets the program's title and the folder of its shipped files from the executable's path.
void initProgram(forms::Application& application, const std::string& argv0);

// Plays a scenario ("-" for standard input) and writes its transcript to `out`.
// Returns the exit status: 0 when the scenario has run, 2 for a bad line or a scenario that
// cannot be read, a folder included (message on `err`).
int runScenario(const std::string& file, const std::string& argv0, std::ostream& out,
                std::ostream& err);

// Replays a recorded game as runScenario does and compares the final state with the one the
// recording ends with. Returns 0 when they agree, 1 when they differ (the first differing field
// on `err`), 2 as runScenario does or when the file records no state.
int checkRecording(const std::string& file, const std::string& argv0, std::ostream& out,
                   std::ostream& err);

}  // namespace app
