#include "info/Tad.h"

#include "shell/Game.h"

namespace game {

Tad::Tad(Game& game) : Form(game.app, "ad"), game_(game) {
    setCaption("Реклама");
    setBounds({218, 160, 359, 199});
}

}  // namespace game
