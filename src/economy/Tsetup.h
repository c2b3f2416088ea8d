// The installation progress window.
#pragma once

#include "forms/Form.h"

namespace game {

struct Game;

class Tsetup : public forms::Form {
public:
    explicit Tsetup(Game& game);

private:
    Game& game_;
};

}  // namespace game
