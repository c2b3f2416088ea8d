// The hacking window: its bar fills in 100 ticks while the window is open, then pays 25 dollars.
// Closing it early pays nothing and keeps the count for the next target. The bank is guarded: a
// player who already holds 10000 dollars is caught, and the game ends.
#pragma once

#include "forms/Form.h"

namespace game {

class Windows;

class Thack : public forms::Form {
public:
    explicit Thack(Windows& windows);

    // The label bears the window's own name.
    forms::Label hack{this, "hack"};
    forms::Range ProgressBar1{this, "ProgressBar1", forms::Kind::ProgressBar};
    forms::Timer Timer1{*this, "Timer1", 10, false, [this] { Timer1Timer(); }};

    // The targets of the internet window.
    void hackSite();  // domain, password, e-mail, nuke: a hack
    void hackBank();  // the money test: a hack, or caught
    void hackUrl();   // a messenger note, then a hack

    void FormActivate();
    void FormDeactivate();
    void Timer1Timer();

private:
    Windows& windows_;
};

}  // namespace game
