#include "internet/Tdownload.h"

#include "shell/Game.h"

namespace game {

Tdownload::Tdownload(Game& game) : Form(game.app, "download"), game_(game) {
    setCaption("Downloading");
    setBounds({146, 154, 396, 90});
}

}  // namespace game
