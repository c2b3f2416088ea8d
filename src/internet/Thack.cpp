#include "internet/Thack.h"

#include "shell/Game.h"

namespace game {

Thack::Thack(Game& game) : Form(game.app, "hack"), game_(game) {
    setCaption("hack");
    setBounds({186, 162, 323, 73});
}

}  // namespace game
