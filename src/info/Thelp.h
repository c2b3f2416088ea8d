// The help window: the text of help.txt and a link to the program's page.
#pragma once

#include "forms/Form.h"

namespace game {

struct Game;

class Thelp : public forms::Form {
public:
    explicit Thelp(Game& game);

private:
    Game& game_;
};

}  // namespace game
