#include "economy/Thard.h"

#include "shell/Game.h"

namespace game {

Thard::Thard(Game& game) : Form(game.app, "hard"), game_(game) {
    setCaption("ПОКУПКА ЖЕЛЕЗА");
    setBounds({150, 99, 507, 335});
}

}  // namespace game
