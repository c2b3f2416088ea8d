// The hacking progress window.
#pragma once

#include "forms/Form.h"

namespace game {

struct Game;

class Thack : public forms::Form {
public:
    explicit Thack(Game& game);

private:
    Game& game_;
};

}  // namespace game
