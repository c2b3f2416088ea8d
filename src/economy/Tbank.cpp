#include "economy/Tbank.h"

#include "shell/Game.h"

namespace game {

Tbank::Tbank(Game& game) : Form(game.app, "bank"), game_(game) {
    setCaption("Банк");
    setBounds({200, 121, 297, 174});
}

}  // namespace game
