#include "economy/Tnomoney.h"

#include "shell/Game.h"

namespace game {

Tnomoney::Tnomoney(Game& game) : Form(game.app, "nomoney"), game_(game) {
    setCaption("nomoney");
    setBounds({333, 186, 116, 97});
}

}  // namespace game
