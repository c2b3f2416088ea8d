// The game without a window: a scenario played on the headless platform, and a recorded game
// replayed and checked against the end it recorded.
#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "forms/Platform.h"

namespace app {

// Plays a scenario ("-" for standard input) and writes its transcript to `out`.
// Returns the exit status: 0 when the scenario has run, 2 for a bad line or a scenario that
// cannot be read, a folder included (message on `err`).
int runScenario(const std::string& file, const std::string& argv0, std::ostream& out,
                std::ostream& err);

// Plays the lines as runScenario does, the headless platform inside the platform `around` makes
// of it (one that also draws the game, say), which the game then runs on.
using PlatformAround = std::function<std::unique_ptr<forms::Platform>(forms::Platform& headless)>;
int runScenarioWithin(std::vector<std::string> lines, const std::string& file,
                      const std::string& argv0, std::ostream& out, std::ostream& err,
                      const PlatformAround& around);

// Replays a recorded game as runScenario does and compares the final state with the one the
// recording ends with. Returns 0 when they agree, 1 when they differ (the first differing field
// on `err`), 2 as runScenario does or when the file records no state.
int checkRecording(const std::string& file, const std::string& argv0, std::ostream& out,
                   std::ostream& err);

}  // namespace app
