// The about-the-author window with a link for writing to the author.
#pragma once

#include "forms/Form.h"

namespace game {

struct Game;

class Tmail_author : public forms::Form {
public:
    explicit Tmail_author(Game& game);

private:
    Game& game_;
};

}  // namespace game
