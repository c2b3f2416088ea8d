#include "app/Game.h"

#include <array>

#include "economy/TForm14.h"
#include "economy/TForm4.h"
#include "economy/Tbank.h"
#include "economy/Tgames.h"
#include "economy/Thard.h"
#include "economy/Tnofree.h"
#include "economy/Tnomoney.h"
#include "economy/Tplay.h"
#include "economy/Tsetup.h"
#include "economy/Tsoft.h"
#include "info/TAboutBox.h"
#include "info/Tad.h"
#include "info/Thelp.h"
#include "info/Tmail_author.h"
#include "info/Tthanks.h"
#include "internet/Taska.h"
#include "internet/Tcreate1.h"
#include "internet/Tdownload.h"
#include "internet/Thack.h"
#include "internet/Tinternet.h"
#include "internet/Tmail.h"
#include "shell/Tform1.h"
#include "shell/Tmain.h"
#include "shell/Tpause.h"
#include "shell/Tsize.h"
#include "shell/Tspeed.h"

namespace game {

GameState& Game::state() { return main->state(); }

forms::Form& Game::window(WindowId id) const {
    switch (id) {
        case WindowId::main:
            return *main;
        case WindowId::help:
            return *help;
        case WindowId::Form4:
            return *Form4;
        case WindowId::hard:
            return *hard;
        case WindowId::nomoney:
            return *nomoney;
        case WindowId::soft:
            return *soft;
        case WindowId::setup:
            return *setup;
        case WindowId::internet:
            return *internet;
        case WindowId::nofree:
            return *nofree;
        case WindowId::download:
            return *download;
        case WindowId::Form14:
            return *Form14;
        case WindowId::AboutBox:
            return *AboutBox;
        case WindowId::bank:
            return *bank;
        case WindowId::mail:
            return *mail;
        case WindowId::create1:
            return *create1;
        case WindowId::pause:
            return *pause;
        case WindowId::speed:
            return *speed;
        case WindowId::games:
            return *games;
        case WindowId::mail_author:
            return *mail_author;
        case WindowId::aska:
            return *aska;
        case WindowId::thanks:
            return *thanks;
        case WindowId::ad:
            return *ad;
    }
    return *main;
}

void Game::open(WindowId id) {
    switch (id) {
        case WindowId::soft:
            soft->openShop();
            return;
        case WindowId::internet:
            internet->goOnline();
            return;
        case WindowId::Form4:
            Form4->unlockJobs();
            break;
        default:
            break;
    }
    window(id).showModal();
}

void Game::openSize(int height, int width) { size->openWith(height, width); }
void Game::startPlay(int steps) { play->start(steps); }

void Game::startHack(HackTarget target) {
    switch (target) {
        case HackTarget::Bank:
            return hack->hackBank();
        case HackTarget::Site:
            return hack->hackSite();
        case HackTarget::Url:
            return hack->hackUrl();
    }
}

void Game::endProgram() { form1->close(); }
void Game::postNote(std::string_view text) { aska->postNote(text); }
void Game::setNoteText(std::string_view text) { aska->Label1.setCaption(text); }
void Game::setNoteMark() { main->SpeedButton1.setCaption("!"); }
void Game::setMailReply(std::string_view text) { mail->Label1.setCaption(text); }
const std::string& Game::playerName() { return form1->Edit1.caption(); }
forms::Form& Game::mainWindow() { return *main; }
void Game::setLineInterval(int ms) { main->Timer3.setInterval(ms); }

void Game::setModemPace(int dialUp, int download) {
    internet->Timer1.setInterval(dialUp);
    this->download->Timer1.setInterval(download);
}

void Game::enableGame(int index) { games->enableGame(index); }

void Game::setStayOnTop(bool on) {
    const std::array<forms::Form*, 8> windows{main, pause,    Form4,       hard,
                                              soft, internet, mail_author, bank};
    for (forms::Form* window : windows) window->setStayOnTop(on);
}

void Game::pauseGame(bool paused) { main->pauseClock(paused); }

}  // namespace game
