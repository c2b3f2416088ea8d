#include "shell/Tspeed.h"

#include "shell/Game.h"

namespace game {

Tspeed::Tspeed(Game& game) : Form(game.app, "speed"), game_(game) {
    setCaption("скорость");
    setBounds({288, 172, 332, 204});
}

}  // namespace game
