#include "economy/Tnofree.h"

#include "shell/Game.h"

namespace game {

Tnofree::Tnofree(Game& game) : Form(game.app, "nofree"), game_(game) {
    setCaption("nofree");
    setBounds({252, 187, 192, 81});
}

}  // namespace game
