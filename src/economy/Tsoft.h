// The software shop: operating systems, anti-virus programs and games, installed within the free disk space.
#pragma once

#include "forms/Form.h"

namespace game {

struct Game;

class Tsoft : public forms::Form {
public:
    explicit Tsoft(Game& game);
    // The software rule of the main window's software button: may refuse, else shows the shop.
    void openShop();

private:
    Game& game_;
};

}  // namespace game
