// The games window: plays the installed games.
#pragma once

#include "forms/Form.h"

namespace game {

struct Game;

class Tgames : public forms::Form {
public:
    explicit Tgames(Game& game);

private:
    Game& game_;
};

}  // namespace game
