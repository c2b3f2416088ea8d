// The game without a window: a scenario played on the headless platform, and a recorded game
// replayed and checked against the end it recorded.
#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "forms/Platform.h"
#include "headless/Scenario.h"
#include "state/TextFile.h"

namespace app {

// The lines of a scenario file, "-" for standard input; nothing when it cannot be read, a folder
// included (the reason on `err`).
std::optional<std::vector<std::string>> scenarioLines(const std::string& file, std::ostream& err);

// The files a scenario run reads and writes, while it lives: the scenario's embedded files in
// the overlay, the writes where `writes` says (state/TextFile.h); then every write real again.
class ReplayFiles {
public:
    ReplayFiles(const headless::ScenarioRunner& runner, state::Writes writes);
    ~ReplayFiles();
    ReplayFiles(const ReplayFiles&) = delete;
    ReplayFiles& operator=(const ReplayFiles&) = delete;
};

// Plays a scenario ("-" for standard input) and writes its transcript to `out`; it writes files
// for real only below the current folder.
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

// Replays a recorded game as runScenario does, but writing no file, and compares each action's
// outcome and the end with the recording's. Returns 0 when they agree, 1 when they differ (the
// line, or every differing field, on `err`), 2 as runScenario does or when the file records no
// state or a malformed state line.
int checkRecording(const std::string& file, const std::string& argv0, std::ostream& out,
                   std::ostream& err);

}  // namespace app
