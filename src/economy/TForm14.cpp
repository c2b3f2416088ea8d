#include "economy/TForm14.h"

#include "shell/Game.h"

namespace game {

TForm14::TForm14(Game& game) : Form(game.app, "Form14"), game_(game) {
    setCaption("отдых");
    setBounds({211, 120, 139, 217});
}

}  // namespace game
