#include "info/Thelp.h"

#include "shell/Game.h"

namespace game {

Thelp::Thelp(Game& game) : Form(game.app, "help"), game_(game) {
    setCaption("help");
    setBounds({223, 136, 323, 239});
}

}  // namespace game
