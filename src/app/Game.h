// The game's windows, all created once at start-up in a fixed order and kept until the program
// ends, by the names the game gives them. The windows themselves know one another only through
// the narrow interface game::Windows, which this table implements; the start-up and the tests
// hold the table itself.
#pragma once

#include <memory>
#include <vector>

#include "forms/Application.h"
#include "game/Windows.h"

namespace game {

class Tform1;
class Tmain;
class Thelp;
class TForm4;
class Thard;
class Tnomoney;
class Tsoft;
class Tsetup;
class Tinternet;
class Tnofree;
class Tdownload;
class Thack;
class TForm14;
class TAboutBox;
class Tbank;
class Tsize;
class Tmail;
class Tcreate1;
class Tpause;
class Tspeed;
class Tgames;
class Tplay;
class Tmail_author;
class Taska;
class Tthanks;
class Tad;

struct Game final : Windows {
    explicit Game(forms::Application& application) : application(application) {}

    forms::Application& application;
    Tform1* form1 = nullptr;
    Tmain* main = nullptr;
    Thelp* help = nullptr;
    TForm4* Form4 = nullptr;
    Thard* hard = nullptr;
    Tnomoney* nomoney = nullptr;
    Tsoft* soft = nullptr;
    Tsetup* setup = nullptr;
    Tinternet* internet = nullptr;
    Tnofree* nofree = nullptr;
    Tdownload* download = nullptr;
    Thack* hack = nullptr;
    TForm14* Form14 = nullptr;
    TAboutBox* AboutBox = nullptr;
    Tbank* bank = nullptr;
    Tsize* size = nullptr;
    Tmail* mail = nullptr;
    Tcreate1* create1 = nullptr;
    Tpause* pause = nullptr;
    Tspeed* speed = nullptr;
    Tgames* games = nullptr;
    Tplay* play = nullptr;
    Tmail_author* mail_author = nullptr;
    Taska* aska = nullptr;
    Tthanks* thanks = nullptr;
    Tad* ad = nullptr;

    // Owns the windows, in creation order.
    std::vector<std::unique_ptr<forms::Form>> windows;

    forms::Application& app() override { return application; }
    GameState& state() override;
    void open(WindowId window) override;
    void openSize(int height, int width) override;
    void startPlay(int steps) override;
    void startHack(HackTarget target) override;
    void endProgram() override;
    void postNote(std::string_view text) override;
    void setNoteText(std::string_view text) override;
    void setNoteMark() override;
    void setMailReply(std::string_view text) override;
    const std::string& playerName() override;
    forms::Form& mainWindow() override;
    void setLineInterval(int ms) override;
    void setModemPace(int dialUp, int download) override;
    void enableGame(int index) override;
    void setStayOnTop(bool on) override;
    void pauseGame(bool paused) override;

private:
    forms::Form& window(WindowId id) const;
};

}  // namespace game
