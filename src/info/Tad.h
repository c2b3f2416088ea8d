// The advertising offer.
#pragma once

#include "forms/Form.h"

namespace game {

struct Game;

class Tad : public forms::Form {
public:
    explicit Tad(Game& game);

private:
    Game& game_;
};

}  // namespace game
