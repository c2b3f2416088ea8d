// The internet window: dial-up, then downloads, hacking and mail.
#pragma once

#include "forms/Form.h"

namespace game {

struct Game;

class Tinternet : public forms::Form {
public:
    explicit Tinternet(Game& game);

    forms::Timer Timer1{*this, "Timer1", 1, false};

    // The connection rule of the main window's internet button: may refuse, else dials up.
    void goOnline();

private:
    Game& game_;
};

}  // namespace game
