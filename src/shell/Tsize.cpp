#include "shell/Tsize.h"

#include "shell/Game.h"

namespace game {

Tsize::Tsize(Game& game) : Form(game.app, "size"), game_(game) {
    setCaption("Установка размера");
    setBounds({206, 140, 351, 137});
}

}  // namespace game
