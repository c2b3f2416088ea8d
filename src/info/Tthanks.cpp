#include "info/Tthanks.h"

#include "shell/Game.h"

namespace game {

Tthanks::Tthanks(Game& game) : Form(game.app, "thanks"), game_(game) {
    setCaption("Благодарности");
    setBounds({207, 108, 318, 173});
}

}  // namespace game
