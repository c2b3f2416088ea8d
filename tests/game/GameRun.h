// The one way the game tests play the whole game: scenario lines on the headless platform, the
// windows kept afterwards for the test to look at. A test may change the windows before the
// start window opens, for states a player reaches only through a damaged saved game (a modem
// slot left empty, money that is no number), or work on the program's folders before any window
// is created.
#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/Session.h"
#include "headless/HeadlessPlatform.h"

namespace testing_game {

class GameRun {
public:
    // `beforeWindows` runs once the program's folders are known, before any window is created.
    explicit GameRun(
        std::vector<std::string> lines, const std::function<void()>& beforeWindows = [] {})
        : platform_(std::move(lines), out_), session_(platform_, "zubrix") {
        beforeWindows();
        session_.createWindows();
    }

    game::Game& game() { return session_.game(); }
    forms::Application& app() { return session_.app(); }

    // Plays the lines to their end; returns the transcript.
    std::string play() {
        session_.run();
        return out_.str();
    }

private:
    std::ostringstream out_;
    headless::HeadlessPlatform platform_;
    app::Session session_;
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
