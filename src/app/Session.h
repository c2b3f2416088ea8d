// One game from its start to its end, composed the same way for every caller (main(), the tests,
// the benchmarks): an application on the given platform, the program's title and the folder of
// its shipped files from the executable's path, then every window of the game and the event loop.
// Between the construction and createWindows() a caller may listen to the application (a
// recorder) or prepare the program's folders.
#pragma once

#include <string>

#include "app/Game.h"
#include "forms/Application.h"
#include "forms/Platform.h"

namespace app {

class Session {
public:
    Session(forms::Platform& platform, const std::string& argv0);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    forms::Application& app() { return application_; }
    game::Game& game() { return game_; }

    // Creates every window in the game's order. A scenario may end (headless::ScenarioFinished)
    // or stop on a bad line (headless::ScenarioError) on the way: both pass to the caller.
    void createWindows() { game_.createWindows(); }
    // Runs the event loop until the program ends or its scenario has no more commands. A bad
    // scenario line passes to the caller as headless::ScenarioError.
    void run();

private:
    forms::Application application_;
    game::Game game_{application_};
};

// The folder of the running executable (from /proc/self/exe, else from argv[0]).
std::string executableFolder(const std::string& argv0);

// Sets the program's title and the folder of its shipped files from the executable's path.
void initProgram(forms::Application& application, const std::string& argv0);

}  // namespace app
