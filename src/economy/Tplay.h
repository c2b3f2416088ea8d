// The progress window of a game being played.
#pragma once

#include "forms/Form.h"

namespace game {

struct Game;

class Tplay : public forms::Form {
public:
    explicit Tplay(Game& game);

private:
    Game& game_;
};

}  // namespace game
