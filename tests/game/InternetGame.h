// Plays scenario lines on a game whose windows a test may change before the start window opens:
// for states that a player reaches only through a damaged saved game (a modem slot left empty,
// money that is no number). Returns the transcript.
#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/Startup.h"
#include "headless/HeadlessPlatform.h"

namespace testing_game {

inline std::string play(std::vector<std::string> lines,
                        const std::function<void(game::Game&)>& before) {
    std::ostringstream out;
    headless::HeadlessPlatform platform(std::move(lines), out);
    forms::Application application(platform);
    platform.attach(application);
    app::initProgram(application, "zubrix");
    auto g = app::createGame(application);
    before(*g);
    try {
        application.run();
    } catch (const headless::ScenarioFinished&) {
    }
    return out.str();
}

// The opening lines of the transcript up to the main window, for a player who skips the terms.
inline const std::vector<std::string> kStart = {"click form1.Button2", "click form1.Button1"};

}  // namespace testing_game
