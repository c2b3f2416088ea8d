// The window that sets the running line's speed.
#pragma once

#include "forms/Form.h"

namespace game {

struct Game;

class Tspeed : public forms::Form {
public:
    explicit Tspeed(Game& game);

private:
    Game& game_;
};

}  // namespace game
