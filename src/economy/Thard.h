// The hardware shop: 48 items; pointing shows a price, clicking buys at the price shown.
#pragma once

#include "forms/Form.h"

namespace game {

struct Game;

class Thard : public forms::Form {
public:
    explicit Thard(Game& game);

private:
    Game& game_;
};

}  // namespace game
