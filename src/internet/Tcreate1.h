// The sending window: five canned letters.
#pragma once

#include "forms/Form.h"

namespace game {

struct Game;

class Tcreate1 : public forms::Form {
public:
    explicit Tcreate1(Game& game);

private:
    Game& game_;
};

}  // namespace game
