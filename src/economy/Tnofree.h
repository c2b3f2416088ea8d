// The notice of an installation refused for want of disk space.
#pragma once

#include "forms/Form.h"

namespace game {

struct Game;

class Tnofree : public forms::Form {
public:
    explicit Tnofree(Game& game);

private:
    Game& game_;
};

}  // namespace game
