#include "economy/Tplay.h"

#include "shell/Game.h"

namespace game {

Tplay::Tplay(Game& game) : Form(game.app, "play"), game_(game) {
    setCaption("Играем...");
    setBounds({240, 190, 297, 59});
}

}  // namespace game
