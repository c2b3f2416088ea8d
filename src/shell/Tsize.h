// The window that sets the main window's size.
#pragma once

#include "forms/Form.h"

namespace game {

struct Game;

class Tsize : public forms::Form {
public:
    explicit Tsize(Game& game);

private:
    Game& game_;
};

}  // namespace game
