/*
 * Each window is made into the slot of its id, and nearly all other methods are short calls that
 * find a window by type and pass the request to it. They therefore need createWindows() to have
 * run. The game's state itself lives in the main window, and the application is given pointers
 * into it once all windows exist.
 */
#include "app/Game.h"

#include <array>

namespace game {

// Left alone, the array would destroy its last window first; the loop makes it first to last.
Game::~Game() {
    for (auto& window : windows_) window.reset();
}

template <class W>
void Game::create() {
    // The slot is filled before the creation handler runs, so the handler can find its own window
    // in the table. Slots of windows later in the order are still empty then, and window()
    // dereferences without a check.
    auto& slot = windows_[static_cast<std::size_t>(app::idOf<W>(app::WindowKinds{}))];
    slot = std::make_unique<W>(*this);
    for (forms::Control* c : slot->allControls()) {
        if (c->kind() != forms::Kind::MediaPlayer) continue;
        try {
            static_cast<forms::MediaPlayer*>(c)->open();
        } catch (const forms::Failure&) {
        }
    }
    application_.dispatch(slot->onCreate);
}

// A fold over the comma operator runs left to right, which makes the order of the kinds the order
// of creation.
template <class... K>
void Game::createAll(app::Kinds<K...>) {
    (create<typename K::Window>(), ...);
}

void Game::createWindows() {
    createAll(app::WindowKinds{});
    const GameState& s = state();
    const Tbank& bank = get<Tbank>();
    // These are addresses, not copies. They hold because windows_ keeps each window at one place
    // until the table goes.
    application_.setStateFields({&s.money, &s.free, &s.work, &s.comp, &s.vint, &s.ozu, &s.cdr,
                                 &s.snd, &s.os, &s.prg, &s.mdm, &s.mood, &bank.Label5, &bank.Label4,
                                 &s.wage});
    // The name in the title, the status bar, the messenger's note and its mark.
    const Tmain& main = get<Tmain>();
    application_.setShownFields(
        {&main, &main.StatusBar1, &get<Taska>().Label1, &main.SpeedButton1});
}

GameState& Game::state() { return get<Tmain>().state(); }

// The soft and internet windows are opened by their own methods and skip the common showModal()
// below; Form4 only has its jobs unlocked first and then goes on to it.
void Game::open(WindowId id) {
    switch (id) {
        case WindowId::soft:
            get<Tsoft>().openShop();
            return;
        case WindowId::internet:
            get<Tinternet>().goOnline();
            return;
        case WindowId::Form4:
            get<TForm4>().unlockJobs();
            break;
        default:
            break;
    }
    window(id).showModal();
}

void Game::openSize(int height, int width) { get<Tsize>().openWith(height, width); }
void Game::startPlay(int steps) { get<Tplay>().start(steps); }

void Game::startHack(HackTarget target) {
    Thack& hack = get<Thack>();
    switch (target) {
        case HackTarget::Bank:
            return hack.hackBank();
        case HackTarget::Site:
            return hack.hackSite();
        case HackTarget::Url:
            return hack.hackUrl();
    }
}

void Game::endProgram() { get<Tform1>().close(); }
void Game::postNote(std::string_view text) {
    // An empty text keeps the last note's wording but still sets the mark.
    if (!text.empty()) get<Taska>().Label1.setCaption(text);
    get<Tmain>().SpeedButton1.setCaption("!");
}
void Game::setMailReply(std::string_view text) { get<Tmail>().Label1.setCaption(text); }
// Read from the edit box at each call, so it follows what the box holds now.
const std::string& Game::playerName() { return get<Tform1>().Edit1.caption(); }
forms::Form& Game::mainWindow() { return window(WindowId::main); }
void Game::setLineInterval(int ms) { get<Tmain>().Timer3.setInterval(ms); }

void Game::setModemPace(int dialUp, int download) {
    get<Tinternet>().Timer1.setInterval(dialUp);
    get<Tdownload>().Timer1.setInterval(download);
}

void Game::enableGame(int index) { get<Tgames>().enableGame(index); }

void Game::setStayOnTop(bool on) {
    // Only these eight windows follow the setting; the others keep theirs.
    for (WindowId id :
         {WindowId::main, WindowId::pause, WindowId::Form4, WindowId::hard, WindowId::soft,
          WindowId::internet, WindowId::mail_author, WindowId::bank}) {
        window(id).setStayOnTop(on);
    }
}

void Game::pauseGame(bool paused) { get<Tmain>().pauseClock(paused); }

}  // namespace game
