// The one way the game tests play the whole game: scenario lines on the headless platform, the
// windows kept afterwards for the test to look at. A test may change the windows before the
// start window opens, for states a player reaches only through a damaged saved game (a modem
// slot left empty, money that is no number), or work on the program's folders before any window
// is created.
#pragma once

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/Startup.h"
#include "headless/HeadlessPlatform.h"

namespace testing_game {

class GameRun {
public:
    // `beforeWindows` runs once the program's folders are known, before any window is created.
    explicit GameRun(
        std::vector<std::string> lines, const std::function<void()>& beforeWindows = [] {})
        : platform_(std::move(lines), out_), app_(platform_) {
        platform_.attach(app_);
        app::initProgram(app_, "zubrix");
        beforeWindows();
        game_ = app::createGame(app_);
    }

    game::Game& game() { return *game_; }
    forms::Application& app() { return app_; }

    // Plays the lines to their end; returns the transcript.
    std::string play() {
        try {
            app_.run();
        } catch (const headless::ScenarioFinished&) {
        }
        return out_.str();
    }

private:
    std::ostringstream out_;
    headless::HeadlessPlatform platform_;
    forms::Application app_;
    std::unique_ptr<game::Game> game_;
};

// Plays the lines on a game that `before` may change first; returns the transcript.
inline std::string play(std::vector<std::string> lines,
                        const std::function<void(game::Game&)>& before) {
    GameRun run(std::move(lines));
    before(run.game());
    return run.play();
}

// The opening lines of the transcript up to the main window, for a player who skips the terms.
inline const std::vector<std::string> kStart = {"click form1.Button2", "click form1.Button1"};

}  // namespace testing_game
