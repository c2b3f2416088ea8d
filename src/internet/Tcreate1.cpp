#include "internet/Tcreate1.h"

#include "shell/Game.h"

namespace game {

Tcreate1::Tcreate1(Game& game) : Form(game.app, "create1"), game_(game) {
    setCaption("отправка почты");
    setBounds({169, 132, 359, 158});
}

}  // namespace game
