// The acknowledgements window.
#pragma once

#include "forms/Form.h"

namespace game {

struct Game;

class Tthanks : public forms::Form {
public:
    explicit Tthanks(Game& game);

private:
    Game& game_;
};

}  // namespace game
