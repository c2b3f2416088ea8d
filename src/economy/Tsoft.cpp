#include "economy/Tsoft.h"

#include "shell/Game.h"

namespace game {

Tsoft::Tsoft(Game& game) : Form(game.app, "soft"), game_(game) {
    setCaption("soft");
    setBounds({170, 163, 496, 199});
}

void Tsoft::openShop() { showModal(); }
}  // namespace game
