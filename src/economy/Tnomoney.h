// The notice of a purchase refused for want of money.
#pragma once

#include "forms/Form.h"

namespace game {

struct Game;

class Tnomoney : public forms::Form {
public:
    explicit Tnomoney(Game& game);

private:
    Game& game_;
};

}  // namespace game
