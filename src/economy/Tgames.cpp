#include "economy/Tgames.h"

#include "shell/Game.h"

namespace game {

Tgames::Tgames(Game& game) : Form(game.app, "games"), game_(game) {
    setCaption("Игры");
    setBounds({309, 134, 120, 211});
}

}  // namespace game
