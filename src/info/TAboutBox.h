// The about box, which reveals its contents a moment after it opens.
#pragma once

#include "forms/Form.h"

namespace game {

struct Game;

class TAboutBox : public forms::Form {
public:
    explicit TAboutBox(Game& game);

private:
    Game& game_;
};

}  // namespace game
