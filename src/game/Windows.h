// What a window may ask of the rest of the game: the application, the game-state view, opening
// another window, and the few rules that cross from one window to another. The windows know
// each other only through this interface; the start-up implements it over the windows it made.
#pragma once

#include <string>
#include <string_view>

#include "forms/Application.h"
#include "game/GameState.h"

namespace game {

// Every window of the game, by the name the game gives it, in the order the game creates them
// (app/WindowKinds.h pairs each with its class).
enum class WindowId {
    form1,
    main,
    help,
    Form4,
    hard,
    nomoney,
    soft,
    setup,
    internet,
    nofree,
    download,
    hack,
    Form14,
    AboutBox,
    bank,
    size,
    mail,
    create1,
    pause,
    speed,
    games,
    play,
    mail_author,
    aska,
    thanks,
    ad,
};

// The hacking window's three ways in: the bank (caught when rich), a site, an address (which
// also posts a messenger note).
enum class HackTarget { Bank, Site, Url };

class Windows {
public:
    virtual forms::Application& app() = 0;
    virtual GameState& state() = 0;

    // Opens a window modally, through its own opening rule where it has one: the jobs unlock
    // first, the software shop and the internet window may refuse.
    virtual void open(WindowId window) = 0;
    // The size window, its edits showing the main window's height and width.
    virtual void openSize(int height, int width) = 0;
    // The play window, its bar empty with `steps` steps to go and its timer running.
    virtual void startPlay(int steps) = 0;
    virtual void startHack(HackTarget target) = 0;
    // Ends the program: the start window closes.
    virtual void endProgram() = 0;

    // The messenger's note: the text in its slot (an empty text leaves the slot as it is), then
    // "!" on the main window's button.
    virtual void postNote(std::string_view text) = 0;
    // The mailbox's incoming letter.
    virtual void setMailReply(std::string_view text) = 0;

    virtual const std::string& playerName() = 0;
    virtual forms::Form& mainWindow() = 0;
    // The running line's pace (ms a step; 0 stops it).
    virtual void setLineInterval(int ms) = 0;
    // A modem's pace of the dial-up and of the downloads, in ms a step.
    virtual void setModemPace(int dialUp, int download) = 0;
    // The games window's game at `index` (from 0, top to bottom) becomes playable.
    virtual void enableGame(int index) = 0;
    // The windows that the stay-on-top setting applies to.
    virtual void setStayOnTop(bool on) = 0;
    // The pause: the clock of the game (wage, mood, music) stops, or runs again.
    virtual void pauseGame(bool paused) = 0;

protected:
    ~Windows() = default;
};

}  // namespace game
