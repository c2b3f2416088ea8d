// The bank: deposits, withdrawals and the bonus on leaving.
#pragma once

#include "forms/Form.h"

namespace game {

struct Game;

class Tbank : public forms::Form {
public:
    explicit Tbank(Game& game);

private:
    Game& game_;
};

}  // namespace game
