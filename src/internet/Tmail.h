// The mailbox: the reply to the last letter sent.
#pragma once

#include "forms/Form.h"

namespace game {

struct Game;

class Tmail : public forms::Form {
public:
    explicit Tmail(Game& game);

private:
    Game& game_;
};

}  // namespace game
