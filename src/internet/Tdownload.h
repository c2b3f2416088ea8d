// The download progress window.
#pragma once

#include "forms/Form.h"

namespace game {

struct Game;

class Tdownload : public forms::Form {
public:
    explicit Tdownload(Game& game);

    forms::Timer Timer1{*this, "Timer1", 10, false};

private:
    Game& game_;
};

}  // namespace game
