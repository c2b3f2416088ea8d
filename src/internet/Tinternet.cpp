#include "internet/Tinternet.h"

#include "shell/Game.h"

namespace game {

Tinternet::Tinternet(Game& game) : Form(game.app, "internet"), game_(game) {
    setCaption("internet");
    setBounds({158, 192, 540, 194});
}

void Tinternet::goOnline() { showModal(); }
}  // namespace game
