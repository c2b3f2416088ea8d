#include "economy/Tsetup.h"

#include "shell/Game.h"

namespace game {

Tsetup::Tsetup(Game& game) : Form(game.app, "setup"), game_(game) {
    setCaption("setup");
    setBounds({269, 134, 384, 130});
}

}  // namespace game
